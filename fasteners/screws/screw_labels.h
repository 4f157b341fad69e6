#pragma once
// The dimension labels over the screws' drawings, by what each shows: one
// table for each drawing kind, pairing each name with its label and the
// label's place in twips within the drawing (common/sketch_labels.h). The
// computation writes the captions through the table of its drawing, and
// the standards place the labels from it (screwLabelPlaces).
#include "common/sketch_labels.h"
#include "fasteners/screws/screws_standards.h"

// The labels over the set screws' drawings: those with a slot and those
// with a hexagon socket, which alone show the socket's width across flats.
enum class SetScrewLabel {
    Drive, // the slot's width, the socket's width across corners
    Point, // the point's diameter
    DriveDepth, // the slot's or the socket's depth
    Thread,
    Length,
    AcrossFlats, // of the socket
    DogPoint, // the dog point's length
};
// 1476-93 and 1477-93: a slot and a cone or flat point.
inline constexpr auto kSlottedSetScrewLabels = placedLabelNames<SetScrewLabel>({
    { SetScrewLabel::Drive, 0, { 700, 290 } },
    { SetScrewLabel::Point, 1, { 2760, 290 } },
    { SetScrewLabel::DriveDepth, 2, { 600, 2770 } },
    { SetScrewLabel::Thread, 3, { 2160, 2770 } },
    { SetScrewLabel::Length, 4, { 1680, 3210 } },
    { SetScrewLabel::AcrossFlats, kNoLabel, {} },
    { SetScrewLabel::DogPoint, kNoLabel, {} },
});
// 1478-93: a slot and a dog point.
inline constexpr auto kSlottedDogPointLabels = placedLabelNames<SetScrewLabel>({
    { SetScrewLabel::Drive, 0, { 700, 290 } },
    { SetScrewLabel::Point, 1, { 2760, 290 } },
    { SetScrewLabel::DriveDepth, 2, { 600, 2760 } },
    { SetScrewLabel::Thread, 3, { 2160, 2770 } },
    { SetScrewLabel::Length, 4, { 1680, 3200 } },
    { SetScrewLabel::AcrossFlats, kNoLabel, {} },
    { SetScrewLabel::DogPoint, 5, { 3660, 2280 } },
});
// 8878-93: a socket and a cone point.
inline constexpr auto kSocketConePointLabels = placedLabelNames<SetScrewLabel>({
    { SetScrewLabel::Drive, 0, { 4200, 280 } },
    { SetScrewLabel::Point, 1, { 2760, 280 } },
    { SetScrewLabel::DriveDepth, 2, { 600, 2760 } },
    { SetScrewLabel::Thread, 3, { 2160, 2760 } },
    { SetScrewLabel::Length, 4, { 1680, 3200 } },
    { SetScrewLabel::AcrossFlats, 5, { 3600, 2760 } },
    { SetScrewLabel::DogPoint, kNoLabel, {} },
});
// 11074-93: a socket and a flat point.
inline constexpr auto kSocketFlatPointLabels = kSocketConePointLabels.moved(SetScrewLabel::Point, { 2500, 280 });
// 11075-93: a socket and a dog point.
inline constexpr auto kSocketDogPointLabels = placedLabelNames<SetScrewLabel>({
    { SetScrewLabel::Drive, 0, { 4200, 280 } },
    { SetScrewLabel::Point, 1, { 2760, 280 } },
    { SetScrewLabel::DriveDepth, 2, { 600, 2760 } },
    { SetScrewLabel::Thread, 3, { 1620, 2760 } },
    { SetScrewLabel::Length, 4, { 1680, 3200 } },
    { SetScrewLabel::AcrossFlats, 5, { 3600, 2760 } },
    { SetScrewLabel::DogPoint, 6, { 2160, 2280 } },
});

// The labels over the semi-round and semi-countersunk heads' drawings; the
// countersunk part's height is the semi-countersunk head's only.
enum class HeadScrewLabel {
    HeadDiameter,
    HeadRadius,
    DriveDepth, // the slot's depth, the cross recess's height
    Thread,
    DriveWidth, // the slot's width, the cross recess's diameter
    HeadHeight, // of the semi-round head; the raised part's of the semi-countersunk head
    ThreadLength,
    Length,
    CountersunkHeight,
};
// 17473-80 with a slot. The head's height stands under its dimension line.
inline constexpr auto kSemiRoundHeadLabels = placedLabelNames<HeadScrewLabel>({
    { HeadScrewLabel::HeadDiameter, 0, { 480, 120 } },
    { HeadScrewLabel::HeadRadius, 1, { -480, 600 } },
    { HeadScrewLabel::DriveDepth, 2, { 1320, 600 } },
    { HeadScrewLabel::Thread, 3, { 3000, 600 } },
    { HeadScrewLabel::DriveWidth, 4, { 1920, 1080 } },
    { HeadScrewLabel::HeadHeight, 5, { -120, 2660 } },
    { HeadScrewLabel::ThreadLength, 6, { 2640, 2620 } },
    { HeadScrewLabel::Length, 7, { 1920, 3160 } },
    { HeadScrewLabel::CountersunkHeight, kNoLabel, {} },
});
// 17474-80 with a slot. The raised part's height stands left of its
// extension line, level with its short dimension line.
inline constexpr auto kSemiCountersunkHeadLabels = placedLabelNames<HeadScrewLabel>({
    { HeadScrewLabel::HeadDiameter, 0, { 480, 120 } },
    { HeadScrewLabel::HeadRadius, 1, { -525, 1880 } },
    { HeadScrewLabel::DriveDepth, 2, { 1320, 600 } },
    { HeadScrewLabel::Thread, 3, { 3000, 600 } },
    { HeadScrewLabel::DriveWidth, 4, { 1920, 1080 } },
    { HeadScrewLabel::HeadHeight, 5, { -360, 2415 } },
    { HeadScrewLabel::ThreadLength, 6, { 2640, 2620 } },
    { HeadScrewLabel::Length, 7, { 1920, 3160 } },
    { HeadScrewLabel::CountersunkHeight, 8, { 1440, 2600 } },
});
// With the cross recess the recess's diameter marks it in the end view.
inline constexpr QPoint kRecessDiameterPlace { 4220, 2620 };
inline constexpr auto kSemiRoundRecessLabels = kSemiRoundHeadLabels.moved(HeadScrewLabel::DriveWidth, kRecessDiameterPlace);
inline constexpr auto kSemiCountersunkRecessLabels
    = kSemiCountersunkHeadLabels.moved(HeadScrewLabel::DriveWidth, kRecessDiameterPlace);

static_assert(kSlottedSetScrewLabels.span() <= kScrewLabels && kSlottedDogPointLabels.span() <= kScrewLabels
    && kSocketConePointLabels.span() <= kScrewLabels && kSocketFlatPointLabels.span() <= kScrewLabels
    && kSocketDogPointLabels.span() <= kScrewLabels && kSemiRoundHeadLabels.span() <= kScrewLabels
    && kSemiCountersunkHeadLabels.span() <= kScrewLabels);
