#pragma once

#include <QString>
#include <QStringView>

namespace tessaro {

/// The text folded for comparisons that ignore case and accents, the same in every locale:
/// decomposed, combining marks removed, recomposed and case folded ("Reunión" → "reunion").
QString foldedText(const QString& text);

/// True for a Unicode letter, mark or number: the characters that make up words.
bool isAlphanumeric(char32_t c);

/// Walks the Unicode scalars of a text (a lone surrogate counts as itself). The text must
/// outlive the iterator.
class ScalarIterator {
public:
    explicit ScalarIterator(QStringView text)
        : m_text(text)
    {
    }

    bool hasNext() const { return m_index < m_text.size(); }
    /// The UTF-16 position of the next scalar.
    qsizetype index() const { return m_index; }

    char32_t next()
    {
        const char16_t unit = m_text[m_index++].unicode();
        if (QChar::isHighSurrogate(unit) && m_index < m_text.size() && m_text[m_index].isLowSurrogate())
            return QChar::surrogateToUcs4(unit, m_text[m_index++].unicode());
        return unit;
    }

private:
    QStringView m_text;
    qsizetype m_index = 0;
};

} // namespace tessaro
