#include "designsystem/pdf/PDFBlock.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

PDFListMarker PDFListMarker::symbol(const QString& name, ColorToken tint, double pointSize)
{
    PDFListMarker marker;
    marker.m_kind = Kind::symbol;
    marker.m_symbolName = name;
    marker.m_tint = tint;
    marker.m_pointSize = pointSize;
    return marker;
}

PDFListMarker PDFListMarker::checkbox(bool done)
{
    PDFListMarker marker;
    marker.m_kind = Kind::checkbox;
    marker.m_done = done;
    return marker;
}

PDFListMarker PDFListMarker::none()
{
    return {};
}

PDFListMarker PDFListMarker::bullet()
{
    PDFListMarker marker;
    marker.m_kind = Kind::bullet;
    return marker;
}

double PDFListMarker::gutterWidth() const
{
    switch (m_kind) {
    case Kind::symbol: return std::max(std::ceil(m_pointSize * 1.5) + 4, 18.0);
    case Kind::checkbox: return 18;
    case Kind::none: return 0;
    case Kind::bullet: return 12;
    }
    return 0;
}

} // namespace tessaro
