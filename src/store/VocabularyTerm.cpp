#include "store/VocabularyTerm.h"

namespace tessaro {

using namespace Qt::StringLiterals;

VocabularyTerm::VocabularyTerm(QUuid id, QString term, std::optional<QString> hint, QDateTime createdAt)
    : id(id)
    , term(std::move(term))
    , hint(std::move(hint))
    , createdAt(std::move(createdAt))
{
}

const Entity& VocabularyTerm::staticEntity()
{
    static const Entity entity =
        describe(u"VocabularyTerm"_s, {u"id"_s, u"term"_s, u"hint"_s, u"createdAt"_s}, 16);
    return entity;
}

} // namespace tessaro
