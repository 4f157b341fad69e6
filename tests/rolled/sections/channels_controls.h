#pragma once
// Helpers of the tests of channels_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "rolled/sections/channel_table.h"
#include "rolled/sections/channels_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace channels_controls {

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

} // namespace channels_controls
