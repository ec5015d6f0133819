#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <QUuid>

namespace tessaro {

/// One term of the user's personal vocabulary; belongs to no meeting.
class VocabularyTerm final : public StoredRecord<VocabularyTerm> {
public:
    VocabularyTerm() = default;
    VocabularyTerm(QUuid id, QString term, std::optional<QString> hint, QDateTime createdAt);

    QUuid id = newRecordID();
    QString term;
    std::optional<QString> hint;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, term, hint, createdAt); }
};

} // namespace tessaro
