#pragma once
// The controls of the copper pipes window as its tests reach them, each
// reader named as the window's form names the control, and the parts of the
// designation scheme with the field that explains each.
#include "common/ui/lead_lines_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace copper_pipes_controls {

inline const QString kWindow = u"Трубы_медные"_s;
inline QWidget* openCopperPipes() { return testing_support::open(kWindow); }

inline QRadioButton* drawn(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* pressed(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* grade(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* precisionCode(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* stateCode(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* lengthCode(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* specialCode(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLabel* precisionMeaning(QWidget* w) { return child<QLabel>(w, u"Метка16"_s); }
inline QLabel* stateMeaning(QWidget* w) { return child<QLabel>(w, u"Метка20"_s); }
inline QLabel* lengthMeaning(QWidget* w) { return child<QLabel>(w, u"Метка19"_s); }
inline QLabel* specialMeaning(QWidget* w) { return child<QLabel>(w, u"Метка22"_s); }
inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QListWidget* wallList(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция5"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка24"_s); }
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка25"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст12"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline LeadLines* leadLines(QWidget* w) { return child<LeadLines>(w, u"m_leadLines"_s); }

// The parts of the designation scheme, left to right.
enum class SchemePart { Method, Section, Precision, State, Sizes, Length, Grade, Special };
inline constexpr SchemePart kSchemeParts[] = { SchemePart::Method, SchemePart::Section, SchemePart::Precision,
    SchemePart::State, SchemePart::Sizes, SchemePart::Length, SchemePart::Grade, SchemePart::Special };

// A part's box in the scheme ("Г", "КР", "Х", …).
inline QLabel* schemeBox(QWidget* w, SchemePart part)
{
    switch (part) {
    case SchemePart::Method:
        return child<QLabel>(w, u"Метка11"_s);
    case SchemePart::Section:
        return child<QLabel>(w, u"Метка10"_s);
    case SchemePart::Precision:
        return child<QLabel>(w, u"Метка9"_s);
    case SchemePart::State:
        return child<QLabel>(w, u"Метка18"_s);
    case SchemePart::Sizes:
        return child<QLabel>(w, u"Метка8"_s);
    case SchemePart::Length:
        return child<QLabel>(w, u"Метка7"_s);
    case SchemePart::Grade:
        return child<QLabel>(w, u"Метка13"_s);
    case SchemePart::Special:
        break;
    }
    return child<QLabel>(w, u"Метка6"_s);
}

// The field below the scheme that explains a part: its caption, its
// meaning, or the frame of the special conditions.
inline QWidget* schemeField(QWidget* w, SchemePart part)
{
    switch (part) {
    case SchemePart::Method:
        return child<QLabel>(w, u"Метка14"_s);
    case SchemePart::Section:
        return child<QLabel>(w, u"Метка15"_s);
    case SchemePart::Precision:
        return precisionMeaning(w);
    case SchemePart::State:
        return stateMeaning(w);
    case SchemePart::Sizes:
        return child<QLabel>(w, u"Метка17"_s);
    case SchemePart::Length:
        return lengthMeaning(w);
    case SchemePart::Grade:
        return child<QLabel>(w, u"Метка1"_s);
    case SchemePart::Special:
        break;
    }
    return child<QFrame>(w, u"Форма47"_s);
}

// The list that chooses a part's code; none for the parts without one.
inline QComboBox* schemeCodes(QWidget* w, SchemePart part)
{
    switch (part) {
    case SchemePart::Precision:
        return precisionCode(w);
    case SchemePart::State:
        return stateCode(w);
    case SchemePart::Length:
        return lengthCode(w);
    case SchemePart::Grade:
        return grade(w);
    case SchemePart::Special:
        return specialCode(w);
    case SchemePart::Method:
    case SchemePart::Section:
    case SchemePart::Sizes:
        break;
    }
    return nullptr;
}

} // namespace copper_pipes_controls

Q_DECLARE_METATYPE(copper_pipes_controls::SchemePart)
