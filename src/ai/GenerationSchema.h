#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// One guide that holds the model to a property's shape while it generates. Decoding never
/// checks guides: a value outside them is accepted as it comes.
struct GenerationGuide {
    enum class Kind { minimumCount, maximumCount, pattern };
    Kind kind = Kind::maximumCount;
    int count = 0;   ///< elements of a list, for the two count guides
    QString pattern; ///< a regular expression the whole text matches, for `pattern`

    static GenerationGuide minimumCount(int count) { return {Kind::minimumCount, count, {}}; }
    static GenerationGuide maximumCount(int count) { return {Kind::maximumCount, count, {}}; }
    static GenerationGuide patternGuide(QString expression) { return {Kind::pattern, 0, std::move(expression)}; }

    friend bool operator==(const GenerationGuide&, const GenerationGuide&) = default;
};

/// What the model is asked to generate, as data: the shape of a guided record, the property
/// descriptions the model reads, the guides and the closed choices. Built anew on each request
/// from the record types; the grammar of the local engine and the JSON Schema of the remote one
/// are made from it.
struct GenerationSchema {
    enum class Kind { text, integer, enumeration, array, object };

    struct Property {
        QString name;
        QString description; ///< the field guide, exactly as the model reads it
        std::shared_ptr<const GenerationSchema> type;
        bool optional = false; ///< the model may leave it out
        std::vector<GenerationGuide> guides; ///< a minimum count before a maximum count
    };

    Kind kind = Kind::text;
    /// The record or enumeration type ("GenSummary", "GenPriority"); empty for the other kinds.
    QString typeName;
    /// The allowed texts of an enumeration, in case order.
    QStringList choices;
    /// The element type of an array.
    std::shared_ptr<const GenerationSchema> element;
    /// The properties of an object, in declaration order.
    std::vector<Property> properties;

    /// The property called `name`, or none.
    const Property* property(QStringView name) const;
};

} // namespace tessaro
