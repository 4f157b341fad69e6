#pragma once
// Helpers of the tests of copper_pipes_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "common/ui/lead_lines_ui.h"
#include "rolled/pipes/copper_pipes_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace copper_pipes_controls {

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
        return methodBox(w);
    case SchemePart::Section:
        return sectionBox(w);
    case SchemePart::Precision:
        return precisionBox(w);
    case SchemePart::State:
        return stateBox(w);
    case SchemePart::Sizes:
        return sizesBox(w);
    case SchemePart::Length:
        return lengthBox(w);
    case SchemePart::Grade:
        return gradeBox(w);
    case SchemePart::Special:
        break;
    }
    return specialBox(w);
}

// The field below the scheme that explains a part: its caption, its
// meaning, or the frame of the special conditions.
inline QWidget* schemeField(QWidget* w, SchemePart part)
{
    switch (part) {
    case SchemePart::Method:
        return methodField(w);
    case SchemePart::Section:
        return sectionField(w);
    case SchemePart::Precision:
        return precisionMeaning(w);
    case SchemePart::State:
        return stateMeaning(w);
    case SchemePart::Sizes:
        return sizesField(w);
    case SchemePart::Length:
        return lengthMeaning(w);
    case SchemePart::Grade:
        return gradeField(w);
    case SchemePart::Special:
        break;
    }
    return specialFrame(w);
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
