#pragma once
// The controls of the help window as its tests reach them, each named as the
// window's form names it in code.
#include "tests/support/test_support.h"

#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace help_controls {

inline const QString kWindow = u"Форма26"_s;

inline QListWidget* topicList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QPlainTextEdit* topicText(QWidget* w) { return child<QPlainTextEdit>(w, u"Метка1"_s); }

} // namespace help_controls
