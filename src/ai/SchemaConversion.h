#pragma once

#include "ai/GeneratedContent.h"
#include "ai/GenerationSchema.h"

#include <QString>

namespace tessaro {

/// How long a generated text may be, in characters (code points): the grammar and the JSON
/// Schema bound every text so that a model that never closes a string still ends well before
/// its token budget.
struct TextBound {
    int maximumLength = 2000;
};

/// The GBNF grammar (llama.cpp's grammar format) of compact JSON that matches `schema`: the
/// properties in declaration order, optional ones that may be left out, the count guides, the
/// pattern guide, the enumeration choices and bounded texts. Texts take any character but
/// control characters, quotes and backslashes, which come only as the short JSON escapes; the
/// grammar has no \u escapes, which could produce invalid characters. The start rule is "root".
/// An object's first property must be required.
QString gbnfGrammar(const GenerationSchema& schema, TextBound bound = {});

/// The JSON Schema of the same result, for engines that take one: each property described by
/// its field guide, "required" listing the required ones, no other properties allowed, counts as
/// "minItems"/"maxItems", the pattern anchored, enumerations as "enum".
GeneratedContent jsonSchema(const GenerationSchema& schema, TextBound bound = {});

/// The schema as the prompt shows it to the model, in a few plain lines, so that it reads every
/// field guide: each member with its type, its count or pattern guide and its field guide.
QString schemaPromptText(const GenerationSchema& schema);

} // namespace tessaro
