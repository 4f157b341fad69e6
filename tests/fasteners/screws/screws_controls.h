#pragma once
// The controls of the screws window as its tests reach them, each reader
// named as the window's form names the control; the thumbnails the window
// builds from its table and the print key, which has no name of its own in
// the form.
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace screws_controls {

inline const QString kWindow = u"Winty"_s;

inline QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
// The thumbnail of a type, 0 to 20.
inline QLabel* thumbnail(QWidget* w, int type) { return child<QLabel>(w, u"И1(%1)"_s.arg(type)); }
inline QWidget* chosenThumbnailFrame(QWidget* w) { return child<QWidget>(w, u"Пр1"_s); }
inline QCheckBox* pinState(QWidget* w) { return child<QCheckBox>(w, u"Проверка1"_s); }
inline QLabel* drawing(QWidget* w) { return child<QLabel>(w, u"Рисунок2"_s); }
// The dimension labels over the drawing, 0 to 9.
inline QLabel* dimensionLabel(QWidget* w, int i) { return child<QLabel>(w, u"Метка0(%1)"_s.arg(i)); }
inline QPlainTextEdit* standardDescription(QWidget* w) { return child<QPlainTextEdit>(w, u"Текст4"_s); }
inline QLabel* executionLabel(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* pitchLabel(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QComboBox* pitchList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* threadLengthLabel(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QComboBox* threadLengthList(QWidget* w) { return child<QComboBox>(w, u"Комбо7"_s); }
inline QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* lengthList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* designationResult(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QPushButton* printKey(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }

} // namespace screws_controls
