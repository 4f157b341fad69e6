#pragma once
// The controls of the meshes window as its tests reach them, each reader
// named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace meshes_controls {

inline const QString kWindow = u"Setki"_s;
inline QWidget* openMeshes() { return testing_support::open(kWindow); }

// The standards' thumbnails, 0 to 6, and the frame around the chosen one.
inline QLabel* thumbnail(QWidget* w, int standard) { return child<QLabel>(w, u"И_0(%1)"_s.arg(standard)); }
inline QFrame* thumbnailFrame(QWidget* w) { return child<QFrame>(w, u"ПР1"_s); }
inline QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
inline QPlainTextEdit* standardTitle(QWidget* w) { return child<QPlainTextEdit>(w, u"Текст4"_s); }
inline QPlainTextEdit* purpose(QWidget* w) { return child<QPlainTextEdit>(w, u"Текст4_1"_s); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок2"_s); }
inline QLabel* firstCaption(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QComboBox* firstList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* secondCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* secondList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* thirdList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* coatingCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* coating(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QLineEdit* area(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* mass(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }

} // namespace meshes_controls
