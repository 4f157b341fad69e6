#pragma once
// Hot-rolled steel channels: five series of sizes and each size's section.
#include <QString>
#include <QStringList>
#include <optional>

enum class ChannelSeries {
    Sloped, // с уклоном внутренних граней полок (У)
    Parallel, // с параллельными гранями полок (П)
    Economical, // экономичные с параллельными гранями полок (Э)
    Light, // легкой серии с параллельными гранями полок (Л)
    Special, // специальные (С)
};

struct ChannelSize {
    int h; // height, mm
    int b; // flange width, mm
    double s; // web thickness, mm
    QString t; // flange thickness, shown as held
    QString R1; // web-to-flange radius, shown as held
    QString r; // flange edge radius, shown as held
    double massPerMetre; // kg/m
};

// The size designations of a series in list order.
QStringList channelSizes(ChannelSeries series);

// Series drawn with sloped inner flange faces (sizes measured at (b - s)/2).
bool hasSlopedFlanges(ChannelSeries series);

// The size of a designation, compared exactly; none for any other text.
std::optional<ChannelSize> channelSize(const QString& designation);

