#pragma once
// Captions that several solids show with the same words.
#include <QString>

using namespace Qt::StringLiterals;

inline const QString kHeightCaption = u"Высота"_s;
inline const QString kVolumeCaption = u"Объем"_s;
inline const QString kBaseAreaCaption = u"Площадь основания"_s;
inline const QString kFullAreaCaption = u"Площадь полной поверхности"_s;
inline const QString kCircumscribedCaption = u"Радиус описанного шара"_s;
