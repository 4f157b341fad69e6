#pragma once
// Washers: twelve standards chosen by their pictures. A choice of standard,
// execution, accuracy class, type or size settles which lists the window
// shows and what they hold (WashersChoice); the window writes that state
// into its controls and computes. The computation reads the texts the lists
// and the count hold, takes the row of the chosen size from the standard's
// table (fasteners/washers/washers_tables.h), captions the dimension labels over the
// sketch, writes the designation with the grade's material code and the
// mass of the count from the washer's volume or the table's mass of 1000.
// A run starts from the row every time: a text that is no entry of its list
// computes nothing for another choice.
#include "fasteners/washers/washer_types.h"

#include <QString>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

// The caption above a standard's picture and the description shown under the
// sketch.
QString washerStandardCaption(WasherStandard standard);
QString washerStandardDescription(WasherStandard standard);

// The window's lists turned into their entries, once for each list: the
// standard of a picture (0 to 11, as the pictures stand), and the entry an
// execution, class or type list's text names (its chosenText); none for a
// picture outside them or a text that names no entry.
std::optional<WasherStandard> washerStandardAt(int picture);
std::optional<WasherExecution> washerExecutionNamed(const QString& entry);
std::optional<WasherClass> washerClassNamed(const QString& entry);
std::optional<WasherType> washerTypeNamed(const QString& entry);

// The lists of the window and what they show.
// The lists hold their entries and show the one at each position.
struct WashersChoice {
    WasherStandard standard = WasherStandard::Plain;
    QStringList sizes;
    int size = 0;
    QString sizeCaption;
    int sizeWidth = 855; // width of the size list in twips
    QStringList executions { u"1"_s, u"2"_s };
    int execution = 0;
    bool executionShown = true; // the list and its caption
    QStringList classes;
    int accuracy = 0;
    bool classShown = true; // the list and its caption
    QStringList types;
    int type = -1; // the normal type's from washersOpening on
    bool typeShown = false; // the list and its caption
    QStringList grades;
    int grade = 0;
};

// The window as it opens: plain washers 11371-78, "1", execution "1",
// class "A", grade "08".
WashersChoice washersOpening();
// A click on a standard's picture or caption.
WashersChoice chooseWasherStandard(const WashersChoice& before, WasherStandard standard);
// An execution picked: plain washers rebuild the class list ("C" only for
// execution "1") and with it the sizes.
WashersChoice chooseWasherExecution(const WashersChoice& before, int execution);
// A class picked: the sizes from the first.
WashersChoice chooseWasherClass(const WashersChoice& before, int accuracy);
// A type picked: execution "1", the sizes from the first.
WashersChoice chooseWasherType(const WashersChoice& before, int type);
// A size picked: spring washers show the execution list only above size 3
// of the light and normal types.
WashersChoice chooseWasherSize(const WashersChoice& before, int size);

// The size list of a standard for the execution, class and type chosen.
QStringList washerSizes(WasherStandard standard, std::optional<WasherExecution> execution,
    std::optional<WasherClass> accuracy, std::optional<WasherType> type);

// The window's computation: the standard's procedure.
WashersOutcome computeWashers(const WashersInput& input);
