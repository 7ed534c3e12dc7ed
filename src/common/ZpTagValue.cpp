#include "common/ZpTagValue.h"

#include "common/ZpTagReader.h"

void ExtractTagValue(const QString& open, const QString& close, const QString& name,
                     QString& source, QString& value) {
  ZpTagReader reader(std::move(source), open, close);
  value = reader.next(name);
  source = reader.takeRest();
}
