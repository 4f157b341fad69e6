#pragma once
// How many computations a window has run since it opened. A window's
// computation adds one each time it runs; tests read the count to see that
// one action of the user computes once.
#include <QObject>
#include <QVariant>

inline constexpr char kComputationsProperty[] = "computations";

inline void countComputation(QObject* window)
{
    window->setProperty(kComputationsProperty, window->property(kComputationsProperty).toInt() + 1);
}

inline int computationCount(const QObject* window) { return window->property(kComputationsProperty).toInt(); }
