#pragma once
// The help window's topics: the list entries in list order, each with its
// fixed text, and the general hint shown when no entry is selected. Texts
// are prose with an indent opening each paragraph and lines broken by hand.
#include <QString>
#include <vector>

struct HelpTopic {
    // The list entry exactly as the list shows it (sub-topics are indented
    // by four blanks).
    QString entry;
    QString text;
};

const std::vector<HelpTopic>& helpTopics();

// Shown when nothing is selected in the list.
QString generalHelpText();

// The text of the first topic whose entry equals the given one exactly; the
// general hint for any other entry (an empty one included).
QString helpTextFor(const QString& entry);
