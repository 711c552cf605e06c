#pragma once

// Readable failure output for Qt's strings and geometry. The test framework finds these
// through argument-dependent lookup, so they live beside the types.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
QT_END_NAMESPACE
