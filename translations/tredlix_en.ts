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
        <translation>Key output</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>マウスポインタ移動</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>ホイール回転</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>モディファイアとクリック</source>
        <translation>Modifier + click</translation>
    </message>
    <message>
        <source>連続キー出力</source>
        <translation>Continuous key</translation>
    </message>
    <message>
        <source>連続クリック</source>
        <translation>Continuous click</translation>
    </message>
    <message>
        <source>変化時に出力</source>
        <translation>On change</translation>
    </message>
    <message>
        <source>複数（同時）出力</source>
        <translation>Multiple output</translation>
    </message>
    <message>
        <source>フットスイッチに書き込む</source>
        <translation>Write to foot switch</translation>
    </message>
    <message>
        <source>高度設定</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>%1の設定は、ウィンドウ「%2」に表示されているように変更されます。<byte value="xd"/>
よろしければ、そのウィンドウの[フットスイッチに書き込む]ボタンをクリックして下さい。変更しない場合は[キャンセル]ボタンをクリックして下さい。</source>
        <translation>The setting of %1 will be changed as shown in the window &quot;%2&quot;.<byte value="xd"/>
If that is right, click the [Write to foot switch] button of that window. To leave it unchanged, click [Cancel].</translation>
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
        <translation>Double click length</translation>
    </message>
    <message>
        <source>１番目のクリックの長さ</source>
        <translation>First click length</translation>
    </message>
    <message>
        <source>[ミリ秒]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>２番目のクリックの長さ</source>
        <translation>Second click length</translation>
    </message>
    <message>
        <source>１番目のクリックと同じ</source>
        <translation>Same as first</translation>
    </message>
    <message>
        <source>ペダルを離すまで</source>
        <translation>Until released</translation>
    </message>
    <message>
        <source>クリックの間の長さ</source>
        <translation>Time between clicks</translation>
    </message>
    <message>
        <source>(マウスクリック) </source>
        <translation>(Mouse click) </translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey なし</source>
        <translation>Without Ctrl, Shift, Alt, Windows</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey あり</source>
        <translation>With Ctrl, Shift, Alt, Windows</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, WindowsKey だけ</source>
        <translation>Only Ctrl, Shift, Alt, Windows</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Explanation</translation>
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
        <translation>Repeat count</translation>
    </message>
    <message>
        <source>ペダルを離すまで繰り返し</source>
        <translation>Repeat until released</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the language of this translation</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>このペダルに設定されている内容は、標準設定の範囲を超えています。<byte value="xd"/>
標準の範囲で設定を行う場合は [OK]、何も行わずにメインウィンドウに戻る場合は [キャンセル] をクリックして下さい。</source>
        <translation>The setting of this pedal goes beyond the standard settings.<byte value="xd"/>
To set it within the standard settings, click [OK]; to return to the main window without changing anything, click [Cancel].</translation>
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
        <source>標準設定</source>
        <translation>Standard settings</translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>速度 [出力回数 / 秒]</source>
        <translation>Speed [outputs / s]</translation>
    </message>
    <message>
        <source>出力の繰り返し</source>
        <translation>Repeat of the output</translation>
    </message>
    <message>
        <source>キーを選択</source>
        <translation>Select a key</translation>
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
        <translation>Once an output holds (UsageID:0)[None], its number of keys and clicks cannot be 2 or more.<byte value="xd"/>
[None] means that nothing is output.</translation>
    </message>
    <message>
        <source>(UsageID:0)[なし]を選ぶことができるのは、1番目のキー・クリックだけです。<byte value="xd"/>
[なし]は何も出力しないという意味です。</source>
        <translation>Only the first key or click can be (UsageID:0)[None].<byte value="xd"/>
[None] means that nothing is output.</translation>
    </message>
    <message>
        <source>(UsageID:0)[なし]を選んだ場合、この出力のキー・クリックの数は1に変更されます。<byte value="xd"/>
[なし]は何も出力しないという意味です。</source>
        <translation>Choosing (UsageID:0)[None] sets the number of keys and clicks of this output to 1.<byte value="xd"/>
[None] means that nothing is output.</translation>
    </message>
    <message>
        <source>同じボタンのクリック関係が既に設定されています。<byte value="xd"/>
別の出力を選んで下さい。</source>
        <translation>A click of the same button is already set.<byte value="xd"/>
Please choose another output.</translation>
    </message>
    <message>
        <source>間の時間をゼロにすると、キー出力に変化がない場合はキーボードで対応するキーを押し続けたのと同じになり、出力頻度は下がります。<byte value="xd"/>
キー出力に変化がある場合は出力頻度は高くなります。</source>
        <translation>With zero time between, an unchanged key output is the same as holding the key down, and is output less often.<byte value="xd"/>
A changing key output is output more often.</translation>
    </message>
    <message>
        <source>出力を追加</source>
        <translation>Add output</translation>
    </message>
    <message>
        <source>この出力の前に出力を挿入</source>
        <translation>Insert before</translation>
    </message>
    <message>
        <source>この出力を削除</source>
        <translation>Delete this output</translation>
    </message>
    <message>
        <source>オンの時間</source>
        <translation>On time</translation>
    </message>
    <message>
        <source>間の時間</source>
        <translation>Time between</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>組</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>この出力に含まれるキー・クリックの数</source>
        <translation>Keys and clicks in this output</translation>
    </message>
    <message>
        <source>この出力のモディファイア</source>
        <translation>Modifiers of this output</translation>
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
        <translation>Which key or click</translation>
    </message>
    <message>
        <source>選択されたキー・クリックの内容 / クリックはキーの後</source>
        <translation>The chosen key or click / clicks after keys</translation>
    </message>
    <message>
        <source>%1番目の出力の内容 / 6個までのキー・クリック (とモディファイア)</source>
        <translation>Output %1 / up to 6 keys and clicks (and modifiers)</translation>
    </message>
    <message>
        <source>ペダルを踏んだ時に出力する</source>
        <translation>Output when the pedal is pressed</translation>
    </message>
    <message>
        <source>ペダルを離した時に出力する</source>
        <translation>Output when the pedal is released</translation>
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
        <translation>Speed [dots / s]</translation>
    </message>
    <message>
        <source>移動の繰り返し</source>
        <translation>Repeat of the movement</translation>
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
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>工場出荷状態に戻す(&amp;I)</source>
        <translation>Restore factory sett&amp;ings</translation>
    </message>
    <message>
        <source>設定をファイルから読み出す(&amp;R)</source>
        <translation>&amp;Read settings from a file</translation>
    </message>
    <message>
        <source>設定をファイルに保存する(&amp;S)</source>
        <translation>&amp;Save settings to a file</translation>
    </message>
    <message>
        <source>接続せずに機能を体験してみる(&amp;T)</source>
        <translation>&amp;Try it out without a foot switch</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>クイックスタートガイド(&amp;Q)</source>
        <translation>&amp;Quick start guide</translation>
    </message>
    <message>
        <source>取扱説明書(&amp;M)</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>フットスイッチを接続し、[フットスイッチを見つける]ボタンをクリックして下さい。<byte value="xd"/>
2台以上を接続することもできます。<byte value="xd"/>
フットスイッチの設定を行わない場合、この%1を終了して下さい。</source>
        <translation>Connect the foot switch and click the [Find foot switch] button.<byte value="xd"/>
You can connect more than one.<byte value="xd"/>
If you do not want to set up a foot switch, close this %1.</translation>
    </message>
    <message>
        <source>設定を変更する場合、[ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change the setting, click the [Pedal (standard)] button and set the output of the foot switch.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を変更する場合、[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change a setting, click the [Left pedal (standard)] or [Right pedal (standard)] button and set the output of the foot switch.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を変更する場合、[左ペダルの設定(標準)]ボタン～[右ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change a setting, click one of the buttons from [Left pedal (standard)] to [Right pedal (standard)] and set the output of the foot switch.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を変更する場合、[左端ペダルの設定(標準)]ボタン～[右端ペダルの設定(標準)]ボタンをクリックして、フットスイッチの出力を設定して下さい。<byte value="xd"/>
</source>
        <translation>To change a setting, click one of the buttons from [Far left pedal (standard)] to [Far right pedal (standard)] and set the output of the foot switch.<byte value="xd"/>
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
        <translation>Find foot switch</translation>
    </message>
    <message>
        <source>ペダル名称</source>
        <translation>Pedal name</translation>
    </message>
    <message>
        <source>フットスイッチが見つかりません。1つ以上のゾルベクフットスイッチを接続して下さい。<byte value="xd"/>
なお、フットスイッチメニューにある機能体験モードを使えば、フットスイッチを接続せずに機能を体験することができます。</source>
        <translation>No foot switch was found. Please connect one or more ZORVEK foot switches.<byte value="xd"/>
With the try-out mode in the Settings menu you can try every function without a foot switch.</translation>
    </message>
    <message>
        <source>フットスイッチ No.%1 （ペダル数 %2）</source>
        <translation>Foot switch No.%1 (%2 pedals)</translation>
    </message>
    <message>
        <source>接続されたフットスイッチの数 : %1</source>
        <translation>Foot switches connected: %1</translation>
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
Check the connection of the foot switch and click the [Find foot switch] button.</translation>
    </message>
    <message>
        <source>%1に書き込んだ設定を読み出したところ、書き込んだ内容と異なっていました（出力モード %2）。</source>
        <translation>The setting written to %1 was read back and differs from what was written (output mode %2).</translation>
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
You are trying out the functions of this application without talking to a foot switch.<byte value="xd"/>
Every function except the [Find foot switch] button can be tried.<byte value="xd"/>
A connected foot switch is not changed.</translation>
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
        <translation>If the setting you want is not possible, try the advanced settings.<byte value="xd"/>
When you have finished setting up the foot switch, or do not want to, close this program.</translation>
    </message>
    <message>
        <source>このフットスイッチの設定を工場出荷状態に戻します。よろしいですか？<byte value="xd"/>
工場出荷状態に戻す場合は [OK]、何も行わない場合は [キャンセル] をクリックして下さい。</source>
        <translation>The settings of this foot switch will be restored to the factory settings. Are you sure?<byte value="xd"/>
To restore the factory settings, click [OK]; to do nothing, click [Cancel].</translation>
    </message>
    <message>
        <source>このフットスイッチの設定を工場出荷状態に戻しました。</source>
        <translation>The factory settings of this foot switch are restored.</translation>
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
        <translation>%1 (standard)</translation>
    </message>
    <message>
        <source>%1の設定（高度）</source>
        <translation>%1 (advanced)</translation>
    </message>
    <message>
        <source>その設定を%1に書き込む(&amp;%2)...</source>
        <translation>Write that setting to %1 (&amp;%2)...</translation>
    </message>
    <message>
        <source>%1の設定を(&amp;%2)...</source>
        <translation>Setting of %1 (&amp;%2)...</translation>
    </message>
    <message>
        <source>その設定をペダル%1に書き込む(&amp;%1)...</source>
        <translation>Write that setting to pedal %1 (&amp;%1)...</translation>
    </message>
    <message>
        <source>ペダル%1の設定を(&amp;%1)...</source>
        <translation>Setting of pedal %1 (&amp;%1)...</translation>
    </message>
    <message>
        <source>%1の設定が正常に終わりました。</source>
        <translation>%1 has been set.</translation>
    </message>
    <message>
        <source>ZORVEK設定ファイル(*.zvk)</source>
        <translation>ZORVEK settings file (*.zvk)</translation>
    </message>
    <message>
        <source>既に起動しています。</source>
        <translation>The program is already running.</translation>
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
</context>
</TS>
