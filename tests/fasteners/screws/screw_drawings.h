#pragma once
// The screw drawings by their keys, as the engine names the drawing of a
// size (screwDrawing, ScrewOutcome::drawing) and the window keeps the one it
// shows (the drawing box's property "drawing"): "И<kind>(<place>)", the place
// being the standard's place in the list and the kind И0 the first
// execution, И2 the second (with the recess), И3 and И4 the same with the
// thread up to the head.
#include <QString>

namespace screw_drawings {

// The drawing of each kind of the standard at a place.
inline QString firstExecution(int place) { return QString::fromUtf16(u"И0(%1)").arg(place); }
inline QString secondExecution(int place) { return QString::fromUtf16(u"И2(%1)").arg(place); }
inline QString firstThreadToHead(int place) { return QString::fromUtf16(u"И3(%1)").arg(place); }
inline QString secondThreadToHead(int place) { return QString::fromUtf16(u"И4(%1)").arg(place); }

// The set screws with a slot (1476-93 cone end, 1478-93 cylinder end), with a
// hexagon socket (8878-93 cone end) and with a square head (1482-84, no
// table).
inline const QString kSlottedConeEnd = firstExecution(0);
inline const QString kSlottedCylinderEnd = firstExecution(2);
inline const QString kSquareHeadCylinderEnd = firstExecution(3);
inline const QString kSocketConeEnd = firstExecution(7);
// The semi-round head (17473-80) and the semi-countersunk head (17474-80).
inline const QString kSemiRound = firstExecution(18);
inline const QString kSemiRoundRecess = secondExecution(18);
inline const QString kSemiRoundThreadToHead = firstThreadToHead(18);
inline const QString kSemiRoundRecessThreadToHead = secondThreadToHead(18);
inline const QString kSemiCountersunk = firstExecution(19);
inline const QString kSemiCountersunkRecess = secondExecution(19);
inline const QString kSemiCountersunkThreadToHead = firstThreadToHead(19);

} // namespace screw_drawings
