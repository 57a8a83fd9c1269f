/*
 * Turns a key code into its display name, explanation and level by cutting pieces out of one
 * constant text per code. The main table is indexed directly by code; a second, sorted table holds
 * the English wording where it differs and is searched by code. A name or explanation lookup
 * checks the range of the code, then looks for an English row, and falls back to the main table
 * when there is none or when another language is asked for. GetKeyContents and GetKeyLevel read
 * the main table whatever the language. The tables do not change at run time, so lookups may run
 * on several threads at once.
 */
#include "model/KeyUsageTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tredlix {

namespace {

// Indexed by key code. Usage IDs 0..231 carry their level at characters 6..13.
constexpr std::array<std::string_view, KeyUsageCount> KeyUsageTable{
    "Level:ADVANCED Name:[なし] Explanation:何も出力しない",                                                  // 0
    "Level:ADVANCED Name:[Error Roll Over]",                                                                  // 1
    "Level:ADVANCED Name:[POST Fail]",                                                                        // 2
    "Level:ADVANCED Name:[Error Undefined]",                                                                  // 3
    "Level:STANDARD Name:[a] Explanation:Shiftプラスこのキーで大文字 A",                                      // 4
    "Level:STANDARD Name:[b] Explanation:Shiftプラスこのキーで大文字 B",                                      // 5
    "Level:STANDARD Name:[c] Explanation:Shiftプラスこのキーで大文字 C",                                      // 6
    "Level:STANDARD Name:[d] Explanation:Shiftプラスこのキーで大文字 D",                                      // 7
    "Level:STANDARD Name:[e] Explanation:Shiftプラスこのキーで大文字 E",                                      // 8
    "Level:STANDARD Name:[f] Explanation:Shiftプラスこのキーで大文字 F",                                      // 9
    "Level:STANDARD Name:[g] Explanation:Shiftプラスこのキーで大文字 G",                                      // 10
    "Level:STANDARD Name:[h] Explanation:Shiftプラスこのキーで大文字 H",                                      // 11
    "Level:STANDARD Name:[i] Explanation:Shiftプラスこのキーで大文字 I",                                      // 12
    "Level:STANDARD Name:[j] Explanation:Shiftプラスこのキーで大文字 J",                                      // 13
    "Level:STANDARD Name:[k] Explanation:Shiftプラスこのキーで大文字 K",                                      // 14
    "Level:STANDARD Name:[l] Explanation:Shiftプラスこのキーで大文字 L",                                      // 15
    "Level:STANDARD Name:[m] Explanation:Shiftプラスこのキーで大文字 M",                                      // 16
    "Level:STANDARD Name:[n] Explanation:Shiftプラスこのキーで大文字 N",                                      // 17
    "Level:STANDARD Name:[o] Explanation:Shiftプラスこのキーで大文字 O",                                      // 18
    "Level:STANDARD Name:[p] Explanation:Shiftプラスこのキーで大文字 P",                                      // 19
    "Level:STANDARD Name:[q] Explanation:Shiftプラスこのキーで大文字 Q",                                      // 20
    "Level:STANDARD Name:[r] Explanation:Shiftプラスこのキーで大文字 R",                                      // 21
    "Level:STANDARD Name:[s] Explanation:Shiftプラスこのキーで大文字 S",                                      // 22
    "Level:STANDARD Name:[t] Explanation:Shiftプラスこのキーで大文字 T",                                      // 23
    "Level:STANDARD Name:[u] Explanation:Shiftプラスこのキーで大文字 U",                                      // 24
    "Level:STANDARD Name:[v] Explanation:Shiftプラスこのキーで大文字 V",                                      // 25
    "Level:STANDARD Name:[w] Explanation:Shiftプラスこのキーで大文字 W",                                      // 26
    "Level:STANDARD Name:[x] Explanation:Shiftプラスこのキーで大文字 X",                                      // 27
    "Level:STANDARD Name:[y] Explanation:Shiftプラスこのキーで大文字 Y",                                      // 28
    "Level:STANDARD Name:[z] Explanation:Shiftプラスこのキーで大文字 Z",                                      // 29
    "Level:STANDARD Name:[1] Explanation:Shiftプラスこのキーで !",                                            // 30
    "Level:STANDARD Name:[2] Explanation:Shiftプラスこのキーで \"",                                           // 31
    "Level:STANDARD Name:[3] Explanation:Shiftプラスこのキーで #",                                            // 32
    "Level:STANDARD Name:[4] Explanation:Shiftプラスこのキーで $",                                            // 33
    "Level:STANDARD Name:[5] Explanation:Shiftプラスこのキーで %",                                            // 34
    "Level:STANDARD Name:[6] Explanation:Shiftプラスこのキーで &",                                            // 35
    "Level:STANDARD Name:[7] Explanation:Shiftプラスこのキーで '",                                            // 36
    "Level:STANDARD Name:[8] Explanation:Shiftプラスこのキーで (",                                            // 37
    "Level:STANDARD Name:[9] Explanation:Shiftプラスこのキーで )",                                            // 38
    "Level:STANDARD Name:[0]",                                                                                // 39
    "Level:STANDARD Name:[Enter (Return)]",                                                                   // 40
    "Level:STANDARD Name:[Escape]",                                                                           // 41
    "Level:STANDARD Name:[Back Space]",                                                                       // 42
    "Level:STANDARD Name:[Tab]",                                                                              // 43
    "Level:STANDARD Name:[Space]",                                                                            // 44
    "Level:STANDARD Name:[-] Explanation:Shiftプラスこのキーで =",                                            // 45
    "Level:STANDARD Name:[^] Explanation:Shiftプラスこのキーで ~",                                            // 46
    "Level:STANDARD Name:[@] Explanation:Shiftプラスこのキーで `",                                            // 47
    "Level:STANDARD Name:[[] Explanation:Shiftプラスこのキーで {",                                            // 48
    "Level:ADVANCED Name:[]] Explanation:Shiftプラスこのキーで }",                                            // 49
    "Level:STANDARD Name:[]] Explanation:Shiftプラスこのキーで }",                                            // 50
    "Level:STANDARD Name:[;] Explanation:Shiftプラスこのキーで +",                                            // 51
    "Level:STANDARD Name:[:] Explanation:Shiftプラスこのキーで *",                                            // 52
    "Level:STANDARD Name:[半角/全角]",                                                                        // 53
    "Level:STANDARD Name:[,] Explanation:Shiftプラスこのキーで <",                                            // 54
    "Level:STANDARD Name:[.] Explanation:Shiftプラスこのキーで >",                                            // 55
    "Level:STANDARD Name:[/] Explanation:Shiftプラスこのキーで ?",                                            // 56
    "Level:STANDARD Name:[Caps Lock] Explanation:Shiftとともに使う",                                          // 57
    "Level:STANDARD Name:[F1]",                                                                               // 58
    "Level:STANDARD Name:[F2]",                                                                               // 59
    "Level:STANDARD Name:[F3]",                                                                               // 60
    "Level:STANDARD Name:[F4]",                                                                               // 61
    "Level:STANDARD Name:[F5]",                                                                               // 62
    "Level:STANDARD Name:[F6]",                                                                               // 63
    "Level:STANDARD Name:[F7]",                                                                               // 64
    "Level:STANDARD Name:[F8]",                                                                               // 65
    "Level:STANDARD Name:[F9]",                                                                               // 66
    "Level:STANDARD Name:[F10]",                                                                              // 67
    "Level:STANDARD Name:[F11]",                                                                              // 68
    "Level:STANDARD Name:[F12]",                                                                              // 69
    "Level:STANDARD Name:[Print Screen]",                                                                     // 70
    "Level:ADVANCED Name:[Scroll Lock]",                                                                      // 71
    "Level:ADVANCED Name:[Pause]",                                                                            // 72
    "Level:STANDARD Name:[Insert]",                                                                           // 73
    "Level:STANDARD Name:[Home]",                                                                             // 74
    "Level:STANDARD Name:[Page Up]",                                                                          // 75
    "Level:STANDARD Name:[Delete]",                                                                           // 76
    "Level:STANDARD Name:[End]",                                                                              // 77
    "Level:STANDARD Name:[Page Down]",                                                                        // 78
    "Level:STANDARD Name:[→] Explanation:右矢印",                                                             // 79
    "Level:STANDARD Name:[←] Explanation:左矢印",                                                             // 80
    "Level:STANDARD Name:[↓] Explanation:下矢印",                                                             // 81
    "Level:STANDARD Name:[↑] Explanation:上矢印",                                                             // 82
    "Level:STANDARD Name:[Num Lock]",                                                                         // 83
    "Level:STANDARD Name:[キーパッド /] Explanation:キーパッド(テンキー)にあるキー",                          // 84
    "Level:STANDARD Name:[キーパッド *] Explanation:キーパッド(テンキー)にあるキー",                          // 85
    "Level:STANDARD Name:[キーパッド -] Explanation:キーパッド(テンキー)にあるキー",                          // 86
    "Level:STANDARD Name:[キーパッド +] Explanation:キーパッド(テンキー)にあるキー",                          // 87
    "Level:STANDARD Name:[キーパッド Enter (Return)] Explanation:キーパッド(テンキー)にあるキー",             // 88
    "Level:STANDARD Name:[キーパッド End] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 1",        // 89
    "Level:STANDARD Name:[キーパッド ↓(下矢印)] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 2",  // 90
    "Level:STANDARD Name:[キーパッド PageDown] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 3",   // 91
    "Level:STANDARD Name:[キーパッド ←(左矢印)] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 4",  // 92
    "Level:STANDARD Name:[キーパッド 5] Explanation:NumLockオンで使う オフでは出力なし",                      // 93
    "Level:STANDARD Name:[キーパッド →(右矢印)] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 6",  // 94
    "Level:STANDARD Name:[キーパッド Home] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 7",       // 95
    "Level:STANDARD Name:[キーパッド ↑(上矢印)] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 8",  // 96
    "Level:STANDARD Name:[キーパッド Page Up] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 9",    // 97
    "Level:STANDARD Name:[キーパッド Insert] Explanation:キーパッド(テンキー)にあるキー NumLockオンで 0",     // 98
    "Level:STANDARD Name:[キーパッド Delete] Explanation:キーパッド(テンキー)にあるキー NumLockオンで .",     // 99
    "Level:ADVANCED Name:[Non-US...]",                                                                        // 100
    "Level:STANDARD Name:[Application] Explanation:マウス右クリックと同じ",                                   // 101
    "Level:ADVANCED Name:[Power]",                                                                            // 102
    "Level:ADVANCED Name:[キーパッド =] Explanation:キーパッド(テンキー)にあるキー",                          // 103
    "Level:ADVANCED Name:[F13]",                                                                              // 104
    "Level:ADVANCED Name:[F14]",                                                                              // 105
    "Level:ADVANCED Name:[F15]",                                                                              // 106
    "Level:ADVANCED Name:[F16]",                                                                              // 107
    "Level:ADVANCED Name:[F17]",                                                                              // 108
    "Level:ADVANCED Name:[F18]",                                                                              // 109
    "Level:ADVANCED Name:[F19]",                                                                              // 110
    "Level:ADVANCED Name:[F20]",                                                                              // 111
    "Level:ADVANCED Name:[F21]",                                                                              // 112
    "Level:ADVANCED Name:[F22]",                                                                              // 113
    "Level:ADVANCED Name:[F23]",                                                                              // 114
    "Level:ADVANCED Name:[F24]",                                                                              // 115
    "Level:ADVANCED Name:[Execute]",                                                                          // 116
    "Level:ADVANCED Name:[Help]",                                                                             // 117
    "Level:ADVANCED Name:[Menu]",                                                                             // 118
    "Level:ADVANCED Name:[Select]",                                                                           // 119
    "Level:ADVANCED Name:[Stop]",                                                                             // 120
    "Level:ADVANCED Name:[Again]",                                                                            // 121
    "Level:ADVANCED Name:[Undo]",                                                                             // 122
    "Level:ADVANCED Name:[Cut]",                                                                              // 123
    "Level:ADVANCED Name:[Copy]",                                                                             // 124
    "Level:ADVANCED Name:[Paste]",                                                                            // 125
    "Level:ADVANCED Name:[Find]",                                                                             // 126
    "Level:ADVANCED Name:[Mute]",                                                                             // 127
    "Level:ADVANCED Name:[Volume Up]",                                                                        // 128
    "Level:ADVANCED Name:[Volume Down]",                                                                      // 129
    "Level:ADVANCED Name:[Locking Caps Lock]",                                                                // 130
    "Level:ADVANCED Name:[Locking Num Lock]",                                                                 // 131
    "Level:ADVANCED Name:[Locking Scroll Lock]",                                                              // 132
    "Level:ADVANCED Name:[キーパッド Comma]",                                                                 // 133
    "Level:ADVANCED Name:[キーパッド Equal Sign]",                                                            // 134
    "Level:STANDARD Name:[\\] Explanation:Shiftプラスこのキーで _ ([ろ]が印字されたキー)",                    // 135
    "Level:STANDARD Name:[カタカナ ひらがな ローマ字]",                                                       // 136
    "Level:STANDARD Name:[\\] Explanation:Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)",               // 137
    "Level:STANDARD Name:[前候補 変換]",                                                                      // 138
    "Level:STANDARD Name:[無変換]",                                                                           // 139
    "Level:ADVANCED Name:[Keyboard International 6]",                                                         // 140
    "Level:ADVANCED Name:[Keyboard International 7]",                                                         // 141
    "Level:ADVANCED Name:[Keyboard International 8]",                                                         // 142
    "Level:ADVANCED Name:[Keyboard International 9]",                                                         // 143
    "Level:ADVANCED Name:[Keyboard LANG 1]",                                                                  // 144
    "Level:ADVANCED Name:[Keyboard LANG 2]",                                                                  // 145
    "Level:ADVANCED Name:[Keyboard LANG 3]",                                                                  // 146
    "Level:ADVANCED Name:[Keyboard LANG 4]",                                                                  // 147
    "Level:ADVANCED Name:[Keyboard LANG 5]",                                                                  // 148
    "Level:ADVANCED Name:[Keyboard LANG 6]",                                                                  // 149
    "Level:ADVANCED Name:[Keyboard LANG 7]",                                                                  // 150
    "Level:ADVANCED Name:[Keyboard LANG 8]",                                                                  // 151
    "Level:ADVANCED Name:[Keyboard LANG 9]",                                                                  // 152
    "Level:ADVANCED Name:[Alternate Erase]",                                                                  // 153
    "Level:ADVANCED Name:[SysReq/Attention]",                                                                 // 154
    "Level:ADVANCED Name:[Cancel]",                                                                           // 155
    "Level:ADVANCED Name:[Clear]",                                                                            // 156
    "Level:ADVANCED Name:[Prior]",                                                                            // 157
    "Level:ADVANCED Name:[Return]",                                                                           // 158
    "Level:ADVANCED Name:[Separator]",                                                                        // 159
    "Level:ADVANCED Name:[Out]",                                                                              // 160
    "Level:ADVANCED Name:[Oper]",                                                                             // 161
    "Level:ADVANCED Name:[Clear/Again]",                                                                      // 162
    "Level:ADVANCED Name:[CrSel/Props]",                                                                      // 163
    "Level:ADVANCED Name:[ExSel]",                                                                            // 164
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 165
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 166
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 167
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 168
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 169
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 170
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 171
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 172
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 173
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 174
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 175
    "Level:ADVANCED Name:[キーパッド 00]",                                                                    // 176
    "Level:ADVANCED Name:[キーパッド 000]",                                                                   // 177
    "Level:ADVANCED Name:[Thousands Separator]",                                                              // 178
    "Level:ADVANCED Name:[Decimal Separator]",                                                                // 179
    "Level:ADVANCED Name:[Currency Unit]",                                                                    // 180
    "Level:ADVANCED Name:[Currency Sub-unit]",                                                                // 181
    "Level:ADVANCED Name:[キーパッド (]",                                                                     // 182
    "Level:ADVANCED Name:[キーパッド )]",                                                                     // 183
    "Level:ADVANCED Name:[キーパッド {]",                                                                     // 184
    "Level:ADVANCED Name:[キーパッド }]",                                                                     // 185
    "Level:ADVANCED Name:[キーパッド Tab]",                                                                   // 186
    "Level:ADVANCED Name:[キーパッド Back Space]",                                                            // 187
    "Level:ADVANCED Name:[キーパッド A]",                                                                     // 188
    "Level:ADVANCED Name:[キーパッド B]",                                                                     // 189
    "Level:ADVANCED Name:[キーパッド C]",                                                                     // 190
    "Level:ADVANCED Name:[キーパッド D]",                                                                     // 191
    "Level:ADVANCED Name:[キーパッド E]",                                                                     // 192
    "Level:ADVANCED Name:[キーパッド F]",                                                                     // 193
    "Level:ADVANCED Name:[キーパッド XOR]",                                                                   // 194
    "Level:ADVANCED Name:[キーパッド ^]",                                                                     // 195
    "Level:ADVANCED Name:[キーパッド %]",                                                                     // 196
    "Level:ADVANCED Name:[キーパッド <]",                                                                     // 197
    "Level:ADVANCED Name:[キーパッド >]",                                                                     // 198
    "Level:ADVANCED Name:[キーパッド &]",                                                                     // 199
    "Level:ADVANCED Name:[キーパッド &&]",                                                                    // 200
    "Level:ADVANCED Name:[キーパッド |]",                                                                     // 201
    "Level:ADVANCED Name:[キーパッド ||]",                                                                    // 202
    "Level:ADVANCED Name:[キーパッド :]",                                                                     // 203
    "Level:ADVANCED Name:[キーパッド #]",                                                                     // 204
    "Level:ADVANCED Name:[キーパッド Space]",                                                                 // 205
    "Level:ADVANCED Name:[キーパッド @]",                                                                     // 206
    "Level:ADVANCED Name:[キーパッド !]",                                                                     // 207
    "Level:ADVANCED Name:[キーパッド Memory Store]",                                                          // 208
    "Level:ADVANCED Name:[キーパッド Memory Recall]",                                                         // 209
    "Level:ADVANCED Name:[キーパッド Memory Clear]",                                                          // 210
    "Level:ADVANCED Name:[キーパッド Memory Add]",                                                            // 211
    "Level:ADVANCED Name:[キーパッド Memory Subtract]",                                                       // 212
    "Level:ADVANCED Name:[キーパッド Memory Multiply]",                                                       // 213
    "Level:ADVANCED Name:[キーパッド Memory Divide]",                                                         // 214
    "Level:ADVANCED Name:[キーパッド +/-]",                                                                   // 215
    "Level:ADVANCED Name:[キーパッド Clear]",                                                                 // 216
    "Level:ADVANCED Name:[キーパッド Clear Entry]",                                                           // 217
    "Level:ADVANCED Name:[キーパッド Binary]",                                                                // 218
    "Level:ADVANCED Name:[キーパッド Octal]",                                                                 // 219
    "Level:ADVANCED Name:[キーパッド Decimal]",                                                               // 220
    "Level:ADVANCED Name:[キーパッド Hexadecimal]",                                                           // 221
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 222
    "Level:ADVANCED Name:[---] Explanation:Reserved",                                                         // 223
    "Level:ADVANCED Name:[(左)Control]",                                                                      // 224
    "Level:ADVANCED Name:[(左)Shift]",                                                                        // 225
    "Level:ADVANCED Name:[(左)Alt]",                                                                          // 226
    "Level:ADVANCED Name:[(左)Windowsキー]",                                                                  // 227
    "Level:ADVANCED Name:[右Control]",                                                                        // 228
    "Level:ADVANCED Name:[右Shift]",                                                                          // 229
    "Level:ADVANCED Name:[右Alt]",                                                                            // 230
    "Level:ADVANCED Name:[右Windowsキー]",                                                                    // 231
    "Name:[左ボタンを押す] Explanation:左クリックを始める",                                                   // 232
    "Name:[左ボタンを離す (通常は使わない)] Explanation:左クリックを終える",                                  // 233
    "Name:[右ボタンを押す] Explanation:右クリックを始める",                                                   // 234
    "Name:[右ボタンを離す (通常は使わない)] Explanation:右クリックを終える",                                  // 235
    "Name:[中ボタンを押す] Explanation:中クリックを始める",                                                   // 236
    "Name:[中ボタンを離す (通常は使わない)] Explanation:中クリックを終える",                                  // 237
};

// The English name and explanation of each entry whose Japanese text differs: US key labels,
// as an English user's keyboard shows them.
struct EnglishKeyText {
  // The same number that indexes KeyUsageTable, so the row with 79 and the entry at index 79
  // describe one key. It is the search key of EnglishText. The click codes 232 to 237 have rows
  // here as well, because their main entries are in Japanese.
  int UsageId;
  // The bare label, without the "Name:[" and "]" that surround it in the main table, since it is
  // returned as it stands. It can differ from the Japanese label by more than translation: code 47
  // is "@" there and "[" here, and code 48 is "[" there and "]" here, because the two layouts
  // print different characters on the key that sends the code.
  std::string_view Name;
  // Empty where nothing needs to be said in English, and that is an answer of its own: for 57 an
  // English user gets no explanation although the main entry has a Japanese one. Removing such a
  // row instead would bring the Japanese text back.
  std::string_view Explanation;
};

// The rows have to stay in ascending order of UsageId without duplicates, because EnglishText
// finds them by binary search; a row out of place could make itself or others impossible to find.
// The size is written out and has to follow the number of rows: one row too many does not compile,
// but one too few leaves a blank row with code 0 at the end, which breaks the order. Codes may be
// left out where the main entry is plain ASCII, as with 40 (Enter) or 58 to 69 (F1 to F12).
constexpr std::array<EnglishKeyText, 136> EnglishKeyTexts{{
    {0, "None", "Outputs nothing"},
    {4, "a", "Shift + this key: capital A"},
    {5, "b", "Shift + this key: capital B"},
    {6, "c", "Shift + this key: capital C"},
    {7, "d", "Shift + this key: capital D"},
    {8, "e", "Shift + this key: capital E"},
    {9, "f", "Shift + this key: capital F"},
    {10, "g", "Shift + this key: capital G"},
    {11, "h", "Shift + this key: capital H"},
    {12, "i", "Shift + this key: capital I"},
    {13, "j", "Shift + this key: capital J"},
    {14, "k", "Shift + this key: capital K"},
    {15, "l", "Shift + this key: capital L"},
    {16, "m", "Shift + this key: capital M"},
    {17, "n", "Shift + this key: capital N"},
    {18, "o", "Shift + this key: capital O"},
    {19, "p", "Shift + this key: capital P"},
    {20, "q", "Shift + this key: capital Q"},
    {21, "r", "Shift + this key: capital R"},
    {22, "s", "Shift + this key: capital S"},
    {23, "t", "Shift + this key: capital T"},
    {24, "u", "Shift + this key: capital U"},
    {25, "v", "Shift + this key: capital V"},
    {26, "w", "Shift + this key: capital W"},
    {27, "x", "Shift + this key: capital X"},
    {28, "y", "Shift + this key: capital Y"},
    {29, "z", "Shift + this key: capital Z"},
    {30, "1", "Shift + this key: !"},
    {31, "2", "Shift + this key: @"},
    {32, "3", "Shift + this key: #"},
    {33, "4", "Shift + this key: $"},
    {34, "5", "Shift + this key: %"},
    {35, "6", "Shift + this key: ^"},
    {36, "7", "Shift + this key: &"},
    {37, "8", "Shift + this key: *"},
    {38, "9", "Shift + this key: ("},
    {39, "0", "Shift + this key: )"},
    {45, "-", "Shift + this key: _"},
    {46, "=", "Shift + this key: +"},
    {47, "[", "Shift + this key: {"},
    {48, "]", "Shift + this key: }"},
    {49, "\\", "Shift + this key: |"},
    {50, "Non-US #", "Shift + this key: ~"},
    {51, ";", "Shift + this key: :"},
    {52, "'", "Shift + this key: \""},
    {53, "`", "Shift + this key: ~"},
    {54, ",", "Shift + this key: <"},
    {55, ".", "Shift + this key: >"},
    {56, "/", "Shift + this key: ?"},
    {57, "Caps Lock", ""},
    {79, "Right Arrow", ""},
    {80, "Left Arrow", ""},
    {81, "Down Arrow", ""},
    {82, "Up Arrow", ""},
    {84, "Keypad /", "Key on the numeric keypad"},
    {85, "Keypad *", "Key on the numeric keypad"},
    {86, "Keypad -", "Key on the numeric keypad"},
    {87, "Keypad +", "Key on the numeric keypad"},
    {88, "Keypad Enter (Return)", "Key on the numeric keypad"},
    {89, "Keypad End", "Key on the numeric keypad; 1 with Num Lock on"},
    {90, "Keypad Down Arrow", "Key on the numeric keypad; 2 with Num Lock on"},
    {91, "Keypad Page Down", "Key on the numeric keypad; 3 with Num Lock on"},
    {92, "Keypad Left Arrow", "Key on the numeric keypad; 4 with Num Lock on"},
    {93, "Keypad 5", "Used with Num Lock on; nothing with it off"},
    {94, "Keypad Right Arrow", "Key on the numeric keypad; 6 with Num Lock on"},
    {95, "Keypad Home", "Key on the numeric keypad; 7 with Num Lock on"},
    {96, "Keypad Up Arrow", "Key on the numeric keypad; 8 with Num Lock on"},
    {97, "Keypad Page Up", "Key on the numeric keypad; 9 with Num Lock on"},
    {98, "Keypad Insert", "Key on the numeric keypad; 0 with Num Lock on"},
    {99, "Keypad Delete", "Key on the numeric keypad; . with Num Lock on"},
    {100, "Non-US \\", "Shift + this key: |"},
    {101, "Application", "Same as a right click"},
    {103, "Keypad =", "Key on the numeric keypad"},
    {133, "Keypad Comma", ""},
    {134, "Keypad Equal Sign", ""},
    {135, "International 1 (Ro)", "Shift + this key: _ (the Ro key of Japanese keyboards)"},
    {136, "Katakana/Hiragana", ""},
    {137, "International 3 (Yen)", "Shift + this key: | (the Yen key of Japanese keyboards)"},
    {138, "Henkan", ""},
    {139, "Muhenkan", ""},
    {176, "Keypad 00", ""},
    {177, "Keypad 000", ""},
    {182, "Keypad (", ""},
    {183, "Keypad )", ""},
    {184, "Keypad {", ""},
    {185, "Keypad }", ""},
    {186, "Keypad Tab", ""},
    {187, "Keypad Back Space", ""},
    {188, "Keypad A", ""},
    {189, "Keypad B", ""},
    {190, "Keypad C", ""},
    {191, "Keypad D", ""},
    {192, "Keypad E", ""},
    {193, "Keypad F", ""},
    {194, "Keypad XOR", ""},
    {195, "Keypad ^", ""},
    {196, "Keypad %", ""},
    {197, "Keypad <", ""},
    {198, "Keypad >", ""},
    {199, "Keypad &", ""},
    {200, "Keypad &&", ""},
    {201, "Keypad |", ""},
    {202, "Keypad ||", ""},
    {203, "Keypad :", ""},
    {204, "Keypad #", ""},
    {205, "Keypad Space", ""},
    {206, "Keypad @", ""},
    {207, "Keypad !", ""},
    {208, "Keypad Memory Store", ""},
    {209, "Keypad Memory Recall", ""},
    {210, "Keypad Memory Clear", ""},
    {211, "Keypad Memory Add", ""},
    {212, "Keypad Memory Subtract", ""},
    {213, "Keypad Memory Multiply", ""},
    {214, "Keypad Memory Divide", ""},
    {215, "Keypad +/-", ""},
    {216, "Keypad Clear", ""},
    {217, "Keypad Clear Entry", ""},
    {218, "Keypad Binary", ""},
    {219, "Keypad Octal", ""},
    {220, "Keypad Decimal", ""},
    {221, "Keypad Hexadecimal", ""},
    {224, "Left Ctrl", ""},
    {225, "Left Shift", ""},
    {226, "Left Alt", ""},
    {227, "Left Windows key", ""},
    {228, "Right Ctrl", ""},
    {229, "Right Shift", ""},
    {230, "Right Alt", ""},
    {231, "Right Windows key", ""},
    {232, "Press left button", "Starts a left click"},
    {233, "Release left button (not normally used)", "Ends a left click"},
    {234, "Press right button", "Starts a right click"},
    {235, "Release right button (not normally used)", "Ends a right click"},
    {236, "Press middle button", "Starts a middle click"},
    {237, "Release middle button (not normally used)", "Ends a middle click"},
}};

// The marks that the lookups search for are plain ASCII, and in UTF-8 the bytes of a Japanese
// character are all 0x80 or above, so a match cannot begin in the middle of one. The opening
// bracket is part of this mark, so the name starts right behind it.
constexpr std::string_view NameStart = "Name:[";
// The space belongs to the mark. With "]" alone the name of code 50, which is itself "]", would
// end before it began and come out empty.
constexpr std::string_view NameEnd = "] ";
// Nothing follows the explanation in an entry, so this mark needs no counterpart for the end.
constexpr std::string_view ExplanationStart = "Explanation:";
// The length of "Level:", with which the entries for codes 0 to 231 begin. Positions are counted
// in bytes, and everything up to the name is ASCII, so they are the same in each of those entries.
constexpr std::size_t LevelPosition = 6;
// "STANDARD" and "ADVANCED" both have eight letters, which is what allows a fixed cut instead of a
// search. A level word of another length would be cut short or run on into the space and the name
// behind it.
constexpr std::size_t LevelLength = 8;

// The guard that has to come before Entry. It takes a signed number so that a negative code is
// seen as such and refused, rather than arriving as a large positive one. The click codes count as
// in the table, so this range is wider than the one GetKeyLevel accepts.
bool InTable(int usageId) { return usageId >= 0 && usageId < KeyUsageCount; }

// Does no check of its own: operator[] on an array does not test the index, and -1 would be
// converted to the largest std::size_t. Callers make sure of the range first. The view returned
// points into a string literal, so it stays valid for the whole run of the program.
std::string_view Entry(int usageId) { return KeyUsageTable[static_cast<std::size_t>(usageId)]; }

// Finds the English row of a code, or returns null when the main entry serves for English too. The
// pointer leads into the constant table and is not to be freed. Codes outside both tables are
// harmless here, as they simply match no row.
const EnglishKeyText* EnglishText(int usageId) {
  // Gives the first row whose code is not below the one sought, in about eight comparisons for the
  // 136 rows. The row need not be a match: for 40 it is the row of 45, and for 222 the row of 224.
  // The comparison takes a row on the left and a plain number on the right, the order in which
  // std::lower_bound passes them.
  const auto* found = std::lower_bound(EnglishKeyTexts.begin(), EnglishKeyTexts.end(), usageId,
                                       [](const EnglishKeyText& text, int id) { return text.UsageId < id; });
  // The test against end() has to come first, because a code above 237 leads there and end() must
  // not be dereferenced. The second test turns the next higher row into "not found", so 40 gives
  // null instead of the text of 45.
  return found != EnglishKeyTexts.end() && found->UsageId == usageId ? found : nullptr;
}

}  // namespace

// Gives the whole entry, marks included, without regard to a language: 40 gives "Level:STANDARD
// Name:[Enter (Return)]". For the click codes the text starts with "Name:[", so whoever takes it
// apart cannot count on a level at the front.
std::string GetKeyContents(int usageId) {
  if (!InTable(usageId)) {
    // A code outside the table comes back as ordinary text, not as an exception or an empty
    // string. That differs from the other lookups here, which return an empty string, so a test
    // for emptiness does not notice a bad code in this one.
    return "Error at GetKeyContentsJ()";
  }
  // Copied into a string of its own, which the caller may change or keep.
  return std::string(Entry(usageId));
}

// Gives the label of a key in the language asked for. Labels are not unique: codes 49 and 50 are
// both "]" in Japanese, 135 and 137 are both a backslash, and the reserved codes share "---". A
// label is therefore fit for showing, but not for finding the code again.
std::string GetKeyName(int usageId, Language language) {
  if (!InTable(usageId)) {
    // Empty means that the code is not in the table; the listed entries all have a name, in both
    // languages.
    return "";
  }
  // The row is looked up for either language but used only for English. A code without a row, such
  // as 58, goes on to the main table even in English and gets "F1" from there, which reads the
  // same in both languages.
  if (const EnglishKeyText* english = EnglishText(usageId); english && language == Language::English) {
    return std::string(english->Name);
  }
  // From here on the text is the main entry, for Japanese as well as for English codes without a
  // row of their own.
  const std::string_view text = Entry(usageId);
  // For codes 0 to 231 the mark is found at 15, behind the level, so the name starts at 21; for
  // the click codes it is found at 0 and the name starts at 6. Searching covers both layouts.
  // Every entry has to contain the mark: without it, npos plus 6 would wrap round to 5 and a wrong
  // piece would be cut out with no error.
  const std::size_t start = text.find(NameStart) + NameStart.size();
  // A name may hold "]" itself, but never "] ".
  std::size_t end = text.find(NameEnd, start);
  // An entry without an explanation ends with the bracket that closes the name, so there is no
  // space behind it and the search finds nothing.
  if (end == std::string_view::npos) {
    // Steps back over that closing bracket. For code 40 the text is 36 bytes long, so the end is
    // 35. This holds only as long as such entries have nothing behind the bracket, not even a
    // stray space.
    end = text.size() - 1;
  }
  // The second argument is a length, not an end position. Code 40 gives 35 - 21 = 14 bytes, "Enter
  // (Return)". Code 0 gives 27 - 21 = 6 bytes, its two Japanese characters of three bytes each in
  // UTF-8. Code 50 gives 22 - 21 = 1 byte, the "]" that is its label.
  return std::string(text.substr(start, end - start));
}

// Gives the longer text that goes with a label, by the same path as GetKeyName: range check,
// English row, main entry. Many keys have none, so an empty result is normal and callers have to
// be ready for it.
std::string GetKeyExplanation(int usageId, Language language) {
  if (!InTable(usageId)) {
    // The same empty string as for a listed key without an explanation, so the result does not
    // tell a bad code from a key that has nothing to explain.
    return "";
  }
  // The row alone decides, even if its explanation is empty. Code 79 gives nothing in English,
  // although its main entry explains the arrow in Japanese; going on to the main table in that
  // case would show Japanese text to an English user.
  if (const EnglishKeyText* english = EnglishText(usageId); english && language == Language::English) {
    // Returned whole, since the English rows hold the explanation without a mark in front.
    return std::string(english->Explanation);
  }
  const std::string_view text = Entry(usageId);
  // Searched from the start of the entry, which works because none of the names contains this
  // mark. For code 4 it is found at 24: the name "a" is at 21, its bracket at 22 and the space at
  // 23.
  const std::size_t start = text.find(ExplanationStart);
  // The test has to come before the length is added below. Adding 12 to npos would wrap round to
  // 11 and return the end of the level and the name as an explanation.
  if (start == std::string_view::npos) {
    // The usual case for keys whose name says enough, such as 40 (Enter) or 58 (F1).
    return "";
  }
  // Skips the 12 bytes of the mark and takes the rest up to the end of the entry: for code 4
  // everything from 36 on. Brackets inside are no obstacle, as in code 137, whose explanation
  // shows two key labels in brackets. Anything added to an entry behind the explanation would
  // become part of it.
  return std::string(text.substr(start + ExplanationStart.size()));
}

// Gives "STANDARD" or "ADVANCED", or an empty string for a code that has no level. It takes no
// language, because the level is a fixed word for the program to compare and not a translated
// text. The range is checked here instead of with InTable, since that one lets the click codes
// through as well.
std::string GetKeyLevel(int usageId) {
  // The click codes have no level part; their characters 6..13 belong to the name.
  if (usageId < 0 || usageId > HighestUsageID) {
    // Without this return, code 232 would give bytes 6 to 13 of its name: two whole Japanese
    // characters and the first two bytes of a third, which is neither a level nor valid UTF-8.
    return "";
  }
  // Cuts at fixed positions and does not look at the word it gets, so the level has to stand in
  // exactly this place in the entries up to 231. substr throws std::out_of_range if an entry is
  // shorter than six bytes, as a blank one would be.
  return std::string(Entry(usageId).substr(LevelPosition, LevelLength));
}

// True for codes whose entry says STANDARD, such as 4 and 50. An ADVANCED key such as 49 gives
// false, and so do the click codes and numbers outside the table, because their level is empty.
// False therefore does not mean that the key is an advanced one. The comparison is exact, so the
// spelling and capitals in the table matter.
bool IsStandardKey(int usageId) { return GetKeyLevel(usageId) == "STANDARD"; }

}  // namespace tredlix
