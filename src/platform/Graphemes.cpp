#include "platform/Graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace tessaro {

namespace {

/// One character break iterator per thread: creating one loads ICU's rules, setting a text is cheap.
icu::BreakIterator& characterBreaks()
{
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // ICU's data is part of the library: failing here means a broken installation.
        Q_ASSERT(U_SUCCESS(status) && created);
        return created;
    }();
    return *iterator;
}

template <typename Visit>
void forEachGraphemeEnd(QStringView text, Visit visit)
{
    if (text.isEmpty())
        return;
    // An aliasing, read-only view of the text's UTF-16: no copy.
    const icu::UnicodeString view(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<int32_t>(text.size()));
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(view);
    breaks.first();
    for (int32_t end = breaks.next(); end != icu::BreakIterator::DONE; end = breaks.next()) {
        if (!visit(qsizetype(end)))
            break;
    }
}

} // namespace

std::vector<qsizetype> graphemeEnds(QStringView text)
{
    std::vector<qsizetype> ends;
    ends.reserve(std::size_t(text.size()));
    forEachGraphemeEnd(text, [&](qsizetype end) {
        ends.push_back(end);
        return true;
    });
    return ends;
}

qsizetype graphemeCount(QStringView text)
{
    // Below U+0300 every code unit is a character of its own, but for a CR LF pair: most search
    // words and names are counted without the break iterator.
    const bool latin = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x300 && c != u'\r'; });
    if (latin)
        return text.size();
    qsizetype count = 0;
    forEachGraphemeEnd(text, [&](qsizetype) {
        ++count;
        return true;
    });
    return count;
}

QString leftGraphemes(const QString& text, qsizetype count)
{
    if (count <= 0)
        return {};
    qsizetype seen = 0;
    qsizetype cut = text.size();
    forEachGraphemeEnd(text, [&](qsizetype end) {
        if (++seen < count)
            return true;
        cut = end;
        return false;
    });
    return text.left(cut);
}

} // namespace tessaro
