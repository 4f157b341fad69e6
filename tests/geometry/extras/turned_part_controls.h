#pragma once
// The controls of the turned-part window as its tests reach them, each named
// as the window names it; the element rows are the window's own, row 0 to 14.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace turned_part_controls {

// The window's key in the registry.
inline const QString kTurnedPartWindow = u"TeloW"_s;
inline QWidget* openTurnedPart() { return testing_support::open(kTurnedPartWindow); }

inline QPushButton* addRowButton(QWidget* w) { return child<QPushButton>(w, u"Command1"_s); }
inline QPushButton* removeRowButton(QWidget* w) { return child<QPushButton>(w, u"Command3"_s); }
inline QLineEdit* partCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLineEdit* shaftLengthResult(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Massa"_s); }

// One element row.
inline QFrame* rowFrame(QWidget* w, int row) { return child<QFrame>(w, u"Frame1(%1)"_s.arg(row)); }
inline QComboBox* kindList(QWidget* w, int row) { return child<QComboBox>(w, u"Комбо3(%1)"_s.arg(row)); }
inline QLineEdit* diameter(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст1(%1)"_s.arg(row)); }
inline QLineEdit* length(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст2(%1)"_s.arg(row)); }
inline QLineEdit* count(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст3(%1)"_s.arg(row)); }
inline QComboBox* taperList(QWidget* w, int row) { return child<QComboBox>(w, u"Комбо4(%1)"_s.arg(row)); }

} // namespace turned_part_controls
