#pragma once

#include "designsystem/ColorToken.h"
#include "designsystem/pdf/PDFTextStyle.h"

#include <QString>

#include <cstdint>

namespace tessaro {

/// One paragraph of a PDF document and the room left below it.
struct PDFBlock {
    PDFText text;
    double spacingAfter = 0; ///< points; skipped with the block when its text is empty
};

/// The leading mark of a list item, and the gutter it keeps left of the text.
class PDFListMarker {
public:
    enum class Kind : std::uint8_t { symbol, checkbox, none, bullet };

    /// A symbol of the design system in one colour, `pointSize` points tall.
    static PDFListMarker symbol(const QString& name, ColorToken tint, double pointSize);
    /// A checkbox, ticked when `done`.
    static PDFListMarker checkbox(bool done);
    /// No mark and no gutter.
    static PDFListMarker none();
    /// A small dot.
    static PDFListMarker bullet();

    Kind kind() const { return m_kind; }
    const QString& symbolName() const { return m_symbolName; }
    ColorToken tint() const { return m_tint; }
    double pointSize() const { return m_pointSize; }
    bool isDone() const { return m_done; }

    /// Points kept left of the text: max(ceil(1.5 × size) + 4, 18) for a symbol, 18 for a checkbox,
    /// 12 for a bullet, 0 for none.
    double gutterWidth() const;

private:
    PDFListMarker() = default;

    Kind m_kind = Kind::none;
    QString m_symbolName;
    ColorToken m_tint = ColorToken::accent;
    double m_pointSize = 0;
    bool m_done = false;
};

} // namespace tessaro
