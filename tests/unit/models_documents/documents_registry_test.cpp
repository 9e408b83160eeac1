// Every document type sits in its family's registry under its own key and its list key, and in
// no other registry (the read, write, read round trip of every registered type is the
// registries' own test).

#include "model_case_table.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kEntityTypes = {
    "Document", "DocumentFile", "DocumentTemplate", "DocumentTemplatePlaceholder", "DocumentTemplatePlaceholderType",
    "DocumentTemplateType", "DocumentType", "DocumentTypeColor"};

const std::vector<std::string> kTransferTypes = {"DocumentTemplateUse", "StudentDocumentPost"};

TEST(DocumentsRegistry, EntityRecordsAreInSchemaTypesOnly) {
  expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes);
}

TEST(DocumentsRegistry, TransferRecordsAreInModelTypesOnly) {
  expectOnlyInRegistry(modelTypes(), schemaTypes(), kTransferTypes);
}

}  // namespace
