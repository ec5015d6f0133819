#include "memory/MeetingSearchIndex.h"

#include "transcription/SearchTokens.h"

#include <QHash>

#include <algorithm>

namespace tessaro::MeetingMemory {

SearchIndex makeSearchIndex(const MeetingMemoryDocument& document)
{
    SearchIndex index{document.id, document.date, document.languageCode, {}, document.openTaskCount};
    const auto add = [&index](MeetingSearchField field, const QString& text, std::optional<double> time = {}) {
        QStringList tokens = searchTokens(text);
        if (!tokens.isEmpty())
            index.units.push_back({field, text, std::move(tokens), time});
    };
    add(MeetingSearchField::title, document.title);
    add(MeetingSearchField::summary, document.tldr);
    for (const QString& bullet : document.bullets)
        add(MeetingSearchField::summary, bullet);
    for (const auto& topic : document.topics) {
        add(MeetingSearchField::topic, topic.title);
        for (const QString& point : topic.points)
            add(MeetingSearchField::topic, point);
    }
    for (const QString& decision : document.decisions)
        add(MeetingSearchField::decision, decision);
    for (const QString& task : document.tasks)
        add(MeetingSearchField::task, task);
    for (const auto& passage : document.passages)
        add(MeetingSearchField::transcript, passage.text, passage.start);
    for (const auto& passage : document.documentPassages)
        add(MeetingSearchField::document, passage.text);
    index.lookup = makeTokenLookup(index.units);
    return index;
}

TokenLookup makeTokenLookup(const std::vector<SearchUnit>& units)
{
    // The token strings are shared with the units', so the lookup costs no copies of text.
    QHash<QString, std::vector<quint32>> unitsOfToken;
    for (std::size_t position = 0; position < units.size(); ++position) {
        for (const QString& token : units[position].tokens) {
            auto& list = unitsOfToken[token];
            if (list.empty() || list.back() != position)
                list.push_back(quint32(position));
        }
    }
    TokenLookup lookup;
    lookup.unitCount = units.size();
    lookup.tokens = unitsOfToken.keys();
    std::sort(lookup.tokens.begin(), lookup.tokens.end());
    lookup.postingStarts.reserve(lookup.tokens.size() + 1);
    for (const QString& token : std::as_const(lookup.tokens)) {
        lookup.postingStarts.append(quint32(lookup.postings.size()));
        const auto& list = *unitsOfToken.constFind(token);
        lookup.postings.append(QList<quint32>(list.begin(), list.end()));
    }
    lookup.postingStarts.append(quint32(lookup.postings.size()));
    return lookup;
}

} // namespace tessaro::MeetingMemory
