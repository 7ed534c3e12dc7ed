#pragma once
#include <QString>

// Reads the next element called name from source without an XML parser: value gets its
// content, and source loses everything up to and including the closing tag. Letter case
// does not matter, and an opening tag may carry attributes. Fields must be read in the
// order in which they stand; an absent element gives an empty value. A loop over the
// records of a long answer reads them with ZpTagReader instead.
void ExtractTagValue(const QString& open, const QString& close, const QString& name,
                     QString& source, QString& value);
