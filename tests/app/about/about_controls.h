#pragma once
// The controls of the about box as its tests reach them, each named as the
// window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace about_controls {

inline const QString kWindow = u"Autor"_s;

// The pictures of the sections, framed in turn.
inline QLabel* sectionPicture(QWidget* w, int i) { return child<QLabel>(w, u"Изображение1(%1)"_s.arg(i)); }
inline QLabel* exitPicture(QWidget* w) { return child<QLabel>(w, u"Изображение2"_s); }
inline QLabel* productName(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* versionLabel(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* mailCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLineEdit* mailAddress(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
// The timer that moves the frame on.
inline QTimer* animationTimer(QWidget* w) { return child<QTimer>(w, u"Часы1"_s); }

} // namespace about_controls
