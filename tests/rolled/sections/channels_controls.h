#pragma once
// The controls of the hot-rolled channels window as its tests reach them,
// each reader named as the window's form names the control.
#include "rolled/sections/channel_table.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace channels_controls {

inline const QString kWindow = u"Форма16"_s;
inline QWidget* openChannels() { return testing_support::open(kWindow); }

inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QRadioButton* slopedSeries(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* parallelSeries(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QRadioButton* economicalSeries(QWidget* w) { return child<QRadioButton>(w, u"Опция5"_s); }
inline QRadioButton* lightSeries(QWidget* w) { return child<QRadioButton>(w, u"Опция6"_s); }
inline QRadioButton* specialSeries(QWidget* w) { return child<QRadioButton>(w, u"Опция7"_s); }
inline QRadioButton* seriesOption(QWidget* w, ChannelSeries series)
{
    switch (series) {
    case ChannelSeries::Sloped:
        return slopedSeries(w);
    case ChannelSeries::Parallel:
        return parallelSeries(w);
    case ChannelSeries::Economical:
        return economicalSeries(w);
    case ChannelSeries::Light:
        return lightSeries(w);
    case ChannelSeries::Special:
        break;
    }
    return specialSeries(w);
}
// The form's channelSize (channelSize() is the table's look-up).
inline QComboBox* sizeList(QWidget* w) { return child<QComboBox>(w, u"N"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"M"_s); }

// The sketches and the sizes on them.
inline QLabel* parallelSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
inline QLabel* slopedSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок2"_s); }
inline QLineEdit* height(QWidget* w) { return child<QLineEdit>(w, u"h"_s); }
inline QLineEdit* flangeThicknessPlace(QWidget* w) { return child<QLineEdit>(w, u"bs"_s); }
inline QLineEdit* flangeEdgeRadius(QWidget* w) { return child<QLineEdit>(w, u"r"_s); }

} // namespace channels_controls
