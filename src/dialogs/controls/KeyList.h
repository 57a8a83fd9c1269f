#pragma once

#include <QString>
#include <cstdint>

class QListWidget;

namespace tredlix {

// A list of key usage table entries from one code to another, the entry at position
// n standing for code first + n.
class KeyList {
 public:
  KeyList(QListWidget& list, int firstCode, int lastCode) : list_(list), firstCode_(firstCode), lastCode_(lastCode) {}

  QListWidget& Widget() const { return list_; }

  void Fill();
  // The code of the chosen entry; 0 when none is chosen.
  std::uint8_t ChosenCode() const;
  // Chooses the entry of the code; none when the list lacks it.
  void Choose(int code);

  // "(UsageID:4) a", or "(マウスクリック) 左ボタンを押す" for a click code.
  static QString EntryText(int code);

 private:
  QListWidget& list_;
  int firstCode_;
  int lastCode_;
};

}  // namespace tredlix
