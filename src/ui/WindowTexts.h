#pragma once

#include <QCoreApplication>

namespace tredlix {

// The one translation context of the window's and the dialogs' texts, so that a Japanese text
// has one English translation wherever it appears. Texts kept in tables as const char* are marked
// with QT_TRANSLATE_NOOP("tredlix::WindowTexts", ...) and shown through WindowTexts::tr.
struct WindowTexts {
  Q_DECLARE_TR_FUNCTIONS(tredlix::WindowTexts)
};

}  // namespace tredlix
