#pragma once
// The controls of the tapers window as its tests reach them, each named as
// the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tapers_controls {

inline const QString kWindow = u"Форма11"_s;

inline QListWidget* taperList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QLineEdit* fullAngle(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* sideAngle(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QPlainTextEdit* application(QWidget* w) { return child<QPlainTextEdit>(w, u"Текст3"_s); }
// The hidden radian texts of the two angles.
inline QLineEdit* fullAngleRadians(QWidget* w) { return child<QLineEdit>(w, u"Т1"_s); }
inline QLineEdit* sideAngleRadians(QWidget* w) { return child<QLineEdit>(w, u"Т2"_s); }
inline QPushButton* copyButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }

} // namespace tapers_controls
