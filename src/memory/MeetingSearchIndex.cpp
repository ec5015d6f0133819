#include "memory/MeetingSearchIndex.h"

#include "transcription/SearchTokens.h"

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
    return index;
}

} // namespace tessaro::MeetingMemory
