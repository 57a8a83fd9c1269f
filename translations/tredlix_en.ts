<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tredlix::WindowTexts</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>場所:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>ファイル名:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>ファイルの種類:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>キー出力</source>
        <translation>Key Output</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>マウスポインタ移動</source>
        <translation>Pointer Movement</translation>
    </message>
    <message>
        <source>ホイール回転</source>
        <translation>Wheel Rotation</translation>
    </message>
    <message>
        <source>モディファイアとクリック</source>
        <translation>Modifier + Click</translation>
    </message>
    <message>
        <source>連続キー出力</source>
        <translation>Continuous Key Output</translation>
    </message>
    <message>
        <source>連続クリック</source>
        <translation>Continuous Click</translation>
    </message>
    <message>
        <source>変化時に出力</source>
        <translation>Output on Change</translation>
    </message>
    <message>
        <source>複数（同時）出力</source>
        <translation>Multiple Output</translation>
    </message>
    <message>
        <source>フットスイッチに書き込む</source>
        <translation>Write to Foot Switch</translation>
    </message>
    <message>
        <source>%1の設定は、ウィンドウ「%2」に表示されているように変更されます。<byte value="xd"/>
よろしければ、そのウィンドウの[フットスイッチに書き込む]ボタンをクリックして下さい。変更しない場合は[キャンセル]ボタンをクリックして下さい。</source>
        <translation>The settings of %1 will be changed as the window “%2” shows them.<byte value="xd"/>
If that is right, click [Write to Foot Switch] in that window; to leave them as they are, click [Cancel].</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>加速あり</source>
        <translation>Accelerate</translation>
    </message>
    <message>
        <source>ダブルクリックの長さ</source>
        <translation>Double-Click Timing</translation>
    </message>
    <message>
        <source>１番目のクリックの長さ</source>
        <translation>First click</translation>
    </message>
    <message>
        <source>[ミリ秒]</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>２番目のクリックの長さ</source>
        <translation>Second click</translation>
    </message>
    <message>
        <source>１番目のクリックと同じ</source>
        <translation>Same as the first</translation>
    </message>
    <message>
        <source>ペダルを離すまで</source>
        <translation>Until released</translation>
    </message>
    <message>
        <source>クリックの間の長さ</source>
        <translation>Interval between clicks</translation>
    </message>
    <message>
        <source>(マウスクリック) </source>
        <translation>(Mouse click) </translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey なし</source>
        <translation>No modifier keys</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey あり</source>
        <translation>With modifier keys</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey だけ</source>
        <translation>Modifier keys only</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>(左) Ctrl</source>
        <translation>Left Ctrl</translation>
    </message>
    <message>
        <source>(左) Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>(左) Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>(左) Windows Key</source>
        <translation>Left Windows</translation>
    </message>
    <message>
        <source>右 Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>右 Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>右 Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>右 Windows Key</source>
        <translation>Right Windows</translation>
    </message>
    <message>
        <source>繰り返し数を設定</source>
        <translation>Number of repeats</translation>
    </message>
    <message>
        <source>ペダルを離すまで繰り返し</source>
        <translation>Until the pedal is released</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the language of this translation</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>このペダルに設定されている内容は、標準設定の範囲を超えています。<byte value="xd"/>
標準の範囲で設定を行う場合は [OK]、何も行わずにメインウィンドウに戻る場合は [キャンセル] をクリックして下さい。</source>
        <translation>This pedal has settings that the standard settings cannot show.<byte value="xd"/>
To replace them with standard settings, click [OK]; to return to the main window without changing anything, click [Cancel].</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>左ボタンクリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右ボタンクリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中ボタンクリック</source>
        <translation>Middle click</translation>
    </message>
    <message>
        <source>ダブルクリック</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>左ボタン クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右ボタン クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中ボタン クリック</source>
        <translation>Middle click</translation>
    </message>
    <message>
        <source>(左ボタン) ダブルクリック</source>
        <translation>Left double click</translation>
    </message>
    <message>
        <source>右ボタン ダブルクリック</source>
        <translation>Right double click</translation>
    </message>
    <message>
        <source>中ボタン ダブルクリック</source>
        <translation>Middle double click</translation>
    </message>
    <message>
        <source>複数ボタン同時クリック</source>
        <translation>Several buttons at once</translation>
    </message>
    <message>
        <source>モディファイア</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>速度 [出力回数 / 秒]</source>
        <translation>Speed (outputs per second)</translation>
    </message>
    <message>
        <source>出力の繰り返し</source>
        <translation>Repetition</translation>
    </message>
    <message>
        <source>キーを選択</source>
        <translation>Choose a key</translation>
    </message>
    <message>
        <source>モディファイア + 左ボタン クリック</source>
        <translation>Modifier + left click</translation>
    </message>
    <message>
        <source>モディファイア + 右ボタン クリック</source>
        <translation>Modifier + right click</translation>
    </message>
    <message>
        <source>モディファイア + 中ボタン クリック</source>
        <translation>Modifier + middle click</translation>
    </message>
    <message>
        <source>モディファイア + (左ボタン) ダブルクリック</source>
        <translation>Modifier + left double click</translation>
    </message>
    <message>
        <source>モディファイア + 右ボタン ダブルクリック</source>
        <translation>Modifier + right double click</translation>
    </message>
    <message>
        <source>モディファイア + 中ボタン ダブルクリック</source>
        <translation>Modifier + middle double click</translation>
    </message>
    <message>
        <source>ある出力に(UsageID:0)[なし]を設定した場合、この出力のキー・クリックの数は2以上に変更できません。<byte value="xd"/>
[なし]は何も出力しないという意味です。</source>
        <translation>An output that holds (UsageID:0) [None] cannot have two or more keys and clicks.<byte value="xd"/>
[None] means that nothing is output.</translation>
    </message>
    <message>
        <source>(UsageID:0)[なし]を選ぶことができるのは、1番目のキー・クリックだけです。<byte value="xd"/>
[なし]は何も出力しないという意味です。</source>
        <translation>Only the first key or click of an output can be (UsageID:0) [None].<byte value="xd"/>
[None] means that nothing is output.</translation>
    </message>
    <message>
        <source>(UsageID:0)[なし]を選んだ場合、この出力のキー・クリックの数は1に変更されます。<byte value="xd"/>
[なし]は何も出力しないという意味です。</source>
        <translation>Choosing (UsageID:0) [None] leaves this output with one key or click.<byte value="xd"/>
[None] means that nothing is output.</translation>
    </message>
    <message>
        <source>同じボタンのクリック関係が既に設定されています。<byte value="xd"/>
別の出力を選んで下さい。</source>
        <translation>This output already has a click of the same button.<byte value="xd"/>
Please choose another key or click.</translation>
    </message>
    <message>
        <source>間の時間をゼロにすると、キー出力に変化がない場合はキーボードで対応するキーを押し続けたのと同じになり、出力頻度は下がります。<byte value="xd"/>
キー出力に変化がある場合は出力頻度は高くなります。</source>
        <translation>With an interval of zero, keys that stay the same from one output to the next are held down, as on a keyboard, and are sent less often.<byte value="xd"/>
Keys that change are sent more often.</translation>
    </message>
    <message>
        <source>出力を追加</source>
        <translation>Add Output</translation>
    </message>
    <message>
        <source>この出力の前に出力を挿入</source>
        <translation>Insert Output Before</translation>
    </message>
    <message>
        <source>この出力を削除</source>
        <translation>Delete Output</translation>
    </message>
    <message>
        <source>オンの時間</source>
        <translation>Hold time</translation>
    </message>
    <message>
        <source>間の時間</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Repetition</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Repeat Each</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>組</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>この出力に含まれるキー・クリックの数</source>
        <translation>Keys and clicks in this output</translation>
    </message>
    <message>
        <source>この出力のモディファイア</source>
        <translation>Modifiers of This Output</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>何番目のキー・クリック</source>
        <translation>Key or click</translation>
    </message>
    <message>
        <source>選択されたキー・クリックの内容 / クリックはキーの後</source>
        <translation>Chosen Key or Click (Clicks Come after Keys)</translation>
    </message>
    <message>
        <source>%1番目の出力の内容 / 6個までのキー・クリック (とモディファイア)</source>
        <translation>Output %1: Up to Six Keys and Clicks, with Modifiers</translation>
    </message>
    <message>
        <source>ペダルを踏んだ時に出力する</source>
        <translation>When held down</translation>
    </message>
    <message>
        <source>ペダルを離した時に出力する</source>
        <translation>When released</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Up right</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Down right</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Down left</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Up left</translation>
    </message>
    <message>
        <source>速度 [ドット / 秒]</source>
        <translation>Speed (pixels per second)</translation>
    </message>
    <message>
        <source>移動の繰り返し</source>
        <translation>Repetition</translation>
    </message>
    <message>
        <source>マウスポインタ</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>移動方向</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>前方</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>後方</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>回転方向</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>工場出荷状態に戻す(&amp;I)</source>
        <translation>Restore &amp;Factory Settings…</translation>
    </message>
    <message>
        <source>設定をファイルから読み出す(&amp;R)</source>
        <translation>&amp;Load Settings from a File</translation>
    </message>
    <message>
        <source>設定をファイルに保存する(&amp;S)</source>
        <translation>&amp;Save Settings to a File</translation>
    </message>
    <message>
        <source>接続せずに機能を体験してみる(&amp;T)</source>
        <translation>&amp;Try Out Without a Foot Switch</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>クイックスタートガイド(&amp;Q)</source>
        <translation>&amp;Quick Start Guide…</translation>
    </message>
    <message>
        <source>取扱説明書(&amp;M)</source>
        <translation>&amp;Manual…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About Tredlix</translation>
    </message>
    <message>
        <source>フットスイッチを接続し、[フットスイッチを見つける]ボタンをクリックして下さい。<byte value="xd"/>
2台以上を接続することもできます。<byte value="xd"/>
フットスイッチの設定を行わない場合、この%1を終了して下さい。</source>
        <translation>Connect the foot switch and click [Find Foot Switch].<byte value="xd"/>
You can connect more than one.<byte value="xd"/>
If you do not want to set up a foot switch, close this %1.</translation>
    </message>
    <message>
        <source>設定を変更する場合、[ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change the settings, click [Pedal: Standard…] and choose what the foot switch outputs.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を変更する場合、[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change the settings, click [Left pedal: Standard…] or [Right pedal: Standard…] and choose what the foot switch outputs.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を変更する場合、[左ペダルの設定(標準)]ボタン～[右ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change the settings, click one of the buttons from [Left pedal: Standard…] to [Right pedal: Standard…] and choose what the foot switch outputs.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を変更する場合、[左端ペダルの設定(標準)]ボタン～[右端ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change the settings, click one of the buttons from [Far left pedal: Standard…] to [Far right pedal: Standard…] and choose what the foot switch outputs.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1は、下記からダウンロードすることができます。<byte value="xd"/>
%2</source>
        <translation>The %1 can be downloaded from:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>フットスイッチを見つける</source>
        <translation>Find Foot Switch</translation>
    </message>
    <message>
        <source>ペダル名称</source>
        <translation>Pedal name</translation>
    </message>
    <message>
        <source>フットスイッチが見つかりません。1つ以上のゾルベクフットスイッチを接続して下さい。<byte value="xd"/>
なお、フットスイッチメニューにある機能体験モードを使えば、フットスイッチを接続せずに機能を体験することができます。</source>
        <translation>No foot switch was found. Please connect one or more ZORVEK foot switches.<byte value="xd"/>
With try-out mode in the Settings menu, you can try every function without a foot switch.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
右のリストから中から一つ選択して下さい。<byte value="xd"/>
フットスイッチの設定を行わない場合、このプログラムを終了して下さい。</source>
        <translation><byte value="xd"/>
Please choose one from the list on the right.<byte value="xd"/>
If you do not want to set up a foot switch, close this program.</translation>
    </message>
    <message>
        <source>USB通信エラーが発生しました。<byte value="xd"/>
フットスイッチの接続を確認し、[フットスイッチを見つける] ボタンをクリックして下さい。</source>
        <translation>A USB communication error occurred.<byte value="xd"/>
Check the connection of the foot switch and click [Find Foot Switch].</translation>
    </message>
    <message>
        <source>%1に書き込んだ設定を読み出したところ、書き込んだ内容と異なっていました（出力モード %2）。</source>
        <translation>The settings written to %1 were read back and differ from what was written (output mode %2).</translation>
    </message>
    <message>
        <source>出力モード</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>共通データ %1 バイト目</source>
        <translation>Common data byte %1</translation>
    </message>
    <message>
        <source>追加データ %1 バイト目</source>
        <translation>Additional data byte %1</translation>
    </message>
    <message>
        <source>：書き込み %1、読み出し %2</source>
        <translation>: written %1, read %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
フットスイッチが故障している可能性があります。もう一度書き込むか、サポートにお問い合わせ下さい。</source>
        <translation><byte value="xd"/>
The foot switch may be faulty. Please write again or contact support.</translation>
    </message>
    <message>
        <source>アプリ</source>
        <translation>application</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>program</translation>
    </message>
    <message>
        <source>----- 機能体験モード -----<byte value="xd"/>
ただ今、フットスイッチと通信することなく、このアプリケーションの機能を体験して頂いております。<byte value="xd"/>
「フットスイッチを見つける」ボタン以外のすべての機能を体験できます。<byte value="xd"/>
フットスイッチが接続されていても、その設定はおこなわれません。</source>
        <translation>----- Try-out mode -----<byte value="xd"/>
You are trying out this application without talking to a foot switch.<byte value="xd"/>
You can try every function except [Find Foot Switch].<byte value="xd"/>
A connected foot switch is left as it is.</translation>
    </message>
    <message>
        <source>別のフットスイッチを選んで下さい。<byte value="xd"/>
フットスイッチの設定を行わない場合、このプログラムを終了して下さい。</source>
        <translation>Please choose another foot switch.<byte value="xd"/>
If you do not want to set up a foot switch, close this program.</translation>
    </message>
    <message>
        <source>フットスイッチの現在の設定が下に表示されています。<byte value="xd"/>
</source>
        <translation>The current settings of the foot switch are shown below.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>選択されたフットスイッチの現在の設定が下に表示されています。<byte value="xd"/>
</source>
        <translation>The current settings of the chosen foot switch are shown below.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ご希望の設定ができない場合、高度な設定をお試し下さい。<byte value="xd"/>
フットスイッチの設定を完了した場合または行わない場合、このプログラムを終了して下さい。</source>
        <translation>If the standard settings cannot do what you want, try the advanced settings.<byte value="xd"/>
When you have finished setting up the foot switch, or do not want to, close this program.</translation>
    </message>
    <message>
        <source>このフットスイッチの設定を工場出荷状態に戻します。よろしいですか？<byte value="xd"/>
工場出荷状態に戻す場合は [OK]、何も行わない場合は [キャンセル] をクリックして下さい。</source>
        <translation>Restore the factory settings of this foot switch?<byte value="xd"/>
To restore them, click [OK]; to leave everything as it is, click [Cancel].</translation>
    </message>
    <message>
        <source>このフットスイッチの設定を工場出荷状態に戻しました。</source>
        <translation>The factory settings of this foot switch have been restored.</translation>
    </message>
    <message>
        <source>エラーが発生しました。<byte value="xd"/>
このフットスイッチの設定を工場出荷状態に戻すことができませんでした。</source>
        <translation>An error occurred.<byte value="xd"/>
The factory settings of this foot switch could not be restored.</translation>
    </message>
    <message>
        <source>クイックスタートガイド</source>
        <translation>quick start guide</translation>
    </message>
    <message>
        <source>取扱説明書</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>ゾルベク フットスイッチ TX2用 Windowsアプリ<byte value="xd"/>
バージョン: %1</source>
        <translation>Application for the ZORVEK foot switch TX2<byte value="xd"/>
Version: %1</translation>
    </message>
    <message>
        <source>%1の設定（標準）</source>
        <translation>%1: Standard…</translation>
    </message>
    <message>
        <source>%1の設定（高度）</source>
        <translation>%1: Advanced…</translation>
    </message>
    <message>
        <source>その設定を%1に書き込む(&amp;%2)...</source>
        <translation>&amp;%2 Into %1…</translation>
    </message>
    <message>
        <source>%1の設定を(&amp;%2)...</source>
        <translation>&amp;%2 From %1…</translation>
    </message>
    <message>
        <source>その設定をペダル%1に書き込む(&amp;%1)...</source>
        <translation>&amp;%1 Into Pedal %1…</translation>
    </message>
    <message>
        <source>ペダル%1の設定を(&amp;%1)...</source>
        <translation>&amp;%1 From Pedal %1…</translation>
    </message>
    <message>
        <source>%1の設定が正常に終わりました。</source>
        <translation>The settings were written to %1.</translation>
    </message>
    <message>
        <source>ZORVEK設定ファイル(*.zvk)</source>
        <translation>ZORVEK settings files (*.zvk)</translation>
    </message>
    <message>
        <source>既に起動しています。</source>
        <translation>Tredlix is already running.</translation>
    </message>
    <message>
        <source>フットスイッチは接続されていますが、このユーザーには開く権限がありません。<byte value="xd"/>
パッケージ tredlix をインストールするか（udev ルールも一緒にインストールされます）、「tredlixctl udev-rule」が表示するルールを /etc/udev/rules.d/%1 に書き込んでから、フットスイッチを接続し直して下さい。</source>
        <translation>The foot switch is connected, but you have no permission to open it.<byte value="xd"/>
Install the tredlix package, which brings the udev rule with it, or write the rule that &apos;tredlixctl udev-rule&apos; prints to /etc/udev/rules.d/%1; then unplug the foot switch and plug it in again.</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>すべてのペダルをフォルダーに保存する(&amp;A)…</source>
        <translation>Save &amp;All Pedals to a Folder…</translation>
    </message>
    <message>
        <source>フォルダーからすべてのペダルに書き込む(&amp;W)…</source>
        <translation>&amp;Write All Pedals from a Folder…</translation>
    </message>
    <message>
        <source>別のフットスイッチにコピーする(&amp;C)…</source>
        <translation>&amp;Copy to Another Foot Switch…</translation>
    </message>
    <message>
        <source>保存先のフォルダーを選んで下さい</source>
        <translation>Choose the Folder to Save Into</translation>
    </message>
    <message>
        <source>書き込む設定を保存したフォルダーを選んで下さい</source>
        <translation>Choose the Folder of Saved Settings to Write</translation>
    </message>
    <message>
        <source>このフォルダーには、前に保存したファイルがあります。<byte value="xd"/>
%1<byte value="xd"/>
置き換えてよろしいですか？</source>
        <translation>This folder holds files saved earlier:<byte value="xd"/>
%1<byte value="xd"/>
Replace them?</translation>
    </message>
    <message>
        <source>すべてのペダルの設定を %1 に保存しました。</source>
        <translation>The settings of all pedals were saved to %1.</translation>
    </message>
    <message>
        <source>前に保存した次のファイルは削除しました。</source>
        <translation>These files saved earlier were removed:</translation>
    </message>
    <message>
        <source>何も保存していません。</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 はリンクですが、リンク先の %2 がありません。</source>
        <translation>%1 is a link to %2, which does not exist.</translation>
    </message>
    <message>
        <source>ペダル %1 のファイルが複数あります。<byte value="xd"/>
%2</source>
        <translation>Pedal %1 has more than one file:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>%1 の出力モード %2 は、ペダルに書き込めません。</source>
        <translation>%1: output mode %2 cannot be written to a pedal.</translation>
    </message>
    <message>
        <source>何も書き込んでいません。</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>このフォルダーのファイルは、別々に保存されたものです。<byte value="xd"/>
%1</source>
        <translation>The files in this folder come from different saves:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>次のファイルは、このフットスイッチにないペダルのものです。<byte value="xd"/>
%1<byte value="xd"/>
これらのファイルを飛ばして書き込んでよろしいですか？</source>
        <translation>These files are for pedals this foot switch does not have:<byte value="xd"/>
%1<byte value="xd"/>
Skip them and write the others?</translation>
    </message>
    <message>
        <source>ファイルのない次のペダルは、今の設定のままです：%1</source>
        <translation>These pedals have no file and keep their settings: %1</translation>
    </message>
    <message>
        <source>コピー先にない次のペダルは、コピーしません：%1</source>
        <translation>These pedals are not on the target foot switch and are not copied: %1</translation>
    </message>
    <message>
        <source>コピー先の次のペダルは、今の設定のままです：%1</source>
        <translation>These pedals of the target foot switch keep their settings: %1</translation>
    </message>
    <message>
        <source>書き込んで設定が変わるペダルはありません。</source>
        <translation>Writing would change no pedal&apos;s settings.</translation>
    </message>
    <message>
        <source>書き込む設定の確認</source>
        <translation>Confirm the Settings to Write</translation>
    </message>
    <message>
        <source>次のペダルの設定が変わります。書き込みますか？</source>
        <translation>The settings of these pedals will change. Write them?</translation>
    </message>
    <message>
        <source>ペダル</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>今の設定</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>書き込む設定</source>
        <translation>After writing</translation>
    </message>
    <message>
        <source>書き込む</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>コピー先のフットスイッチ</source>
        <translation>Copy to Another Foot Switch</translation>
    </message>
    <message>
        <source>選んでいるフットスイッチのすべてのペダルの設定を、どのフットスイッチにコピーしますか？</source>
        <translation>Which foot switch should the settings of all pedals of the chosen foot switch be copied to?</translation>
    </message>
    <message>
        <source>ペダルの設定を書き込んでいます…</source>
        <translation>Writing the pedals&apos; settings…</translation>
    </message>
    <message>
        <source>%1 : 書き込みました。</source>
        <translation>%1: written.</translation>
    </message>
    <message>
        <source>%1 : 通信に失敗しました。</source>
        <translation>%1: communication failed.</translation>
    </message>
    <message>
        <source>%1 : 書き込んでいません。</source>
        <translation>%1: not written.</translation>
    </message>
    <message>
        <source>書き込みを途中で取り消しました。</source>
        <translation>Writing was cancelled.</translation>
    </message>
    <message>
        <source>通信に失敗したので、書き込みを途中でやめました。</source>
        <translation>Communication failed; writing stopped.</translation>
    </message>
    <message>
        <source>ペダルの設定を書き込みました。</source>
        <translation>The pedals&apos; settings were written.</translation>
    </message>
    <message>
        <source>高度設定  %1</source>
        <translation>Advanced Settings — %1</translation>
    </message>
    <message>
        <source>高度設定 No.%2  %1</source>
        <translation>Advanced Settings — Foot Switch %2, %1</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Windows Key</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>標準設定  %1</source>
        <translation>Standard Settings — %1</translation>
    </message>
    <message>
        <source>標準設定 No.%2  %1</source>
        <translation>Standard Settings — Foot Switch %2, %1</translation>
    </message>
    <message>
        <source>選択されたキー・クリックの内容 / クリックはキーの後</source>
        <comment>a label</comment>
        <translation>Key or click to output (clicks come after keys)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <comment>Windows</comment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <comment>Linux and macOS</comment>
        <translation>&amp;Quit</translation>
    </message>
    <message numerus="yes">
        <source>フットスイッチ No.%1 （ペダル数 %n）</source>
        <translation>
            <numerusform>Foot switch %1 (%n pedal)</numerusform>
            <numerusform>Foot switch %1 (%n pedals)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>接続されたフットスイッチの数 : %n</source>
        <translation>
            <numerusform>%n foot switch is connected.</numerusform>
            <numerusform>%n foot switches are connected.</numerusform>
        </translation>
    </message>
    <message>
        <source>前に保存した次のファイルは元に戻せなかったので、別の名前で残しています。</source>
        <translation>These files saved earlier could not be put back and are kept under another name:</translation>
    </message>
</context>
</TS>
