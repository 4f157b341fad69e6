#pragma once
// The glossary of welded joints and welds: each term with its definition and,
// for thirteen of them, the number of its sketch.
#include <QString>
#include <QStringList>

struct WeldingTerm {
    QString term;
    QString definition; // begins with a blank
    int sketch = 0;     // 1 … 13; 0 for a term without a sketch
};

const QList<WeldingTerm>& weldingTerms();
QStringList weldingTermNames();
// The first term of that text (exact, case-sensitive); null for none.
const WeldingTerm* findWeldingTerm(const QString& term);
