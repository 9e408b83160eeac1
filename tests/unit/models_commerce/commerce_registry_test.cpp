// Every commerce type sits in its family's registry under its own key and its list key, and in
// no other registry (the read, write, read round trip of every registered type is the
// registries' own test).

#include "model_case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names expected in schemaTypes(), kept in alphabetical order. They are plain strings, so a
// misspelt or renamed type shows up only when the test runs, not when it is compiled. Each name
// stands for two registry keys, the record and its list, such as "Invoice" and "List<Invoice>".
// The table is maintained by hand: schemaTypes() also holds the types of other families, such as
// the back office's, so the check cannot tell that a commerce type was left out here.
const std::vector<std::string> kEntityTypes = {"CashRegister",
                                               "CashRegisterCertificate",
                                               "CashRegisterEntry",
                                               "Coupon",
                                               "CouponNumberAlgorithm",
                                               "CouponNumberGroup",
                                               "CouponType",
                                               "CustomerNumberAccountingGroup",
                                               "CustomerNumberAlgorithm",
                                               "DrivingSchoolTransaction",
                                               "Invoice",
                                               "InvoiceNumberAccountingGroup",
                                               "InvoiceNumberAlgorithm",
                                               "InvoicePosition",
                                               "InvoiceSupplier",
                                               "InvoiceType",
                                               "NuvraOrder",
                                               "NuvraOrderGroup",
                                               "Offering",
                                               "OfferingDiscountPromotion",
                                               "OfferingEducationPath",
                                               "OfferingPriceHistory",
                                               "OfferingStockHistory",
                                               "OfferingTaxHistory",
                                               "OfferingVoucher",
                                               "OrderNumberAccountingGroup",
                                               "OrderNumberAlgorithm",
                                               "PaymentAccount",
                                               "PaymentAccountType",
                                               "PrintTemplate",
                                               "PrintTemplateFileType",
                                               "PrintTemplateLocalizedFile",
                                               "PrintTemplateOverride",
                                               "PrintTemplatePlaceholder",
                                               "PrintTemplateType",
                                               "Purchase",
                                               "PurchaseLocation",
                                               "PurchaseOffering",
                                               "PurchaseStepStatus",
                                               "ReceiptNumberAlgorithm",
                                               "ReceiptType",
                                               "TaxType",
                                               "Ticket",
                                               "TicketActivation",
                                               "TicketActivationModule",
                                               "TicketExamModel",
                                               "TicketModule",
                                               "TicketModulePrice",
                                               "TicketModulePriceOverride",
                                               "TicketType",
                                               "TicketTypePrice",
                                               "TicketTypePriceOverride",
                                               "Transaction",
                                               "TransactionType"};

// The names expected in modelTypes(). Similar names can belong to different tables, so go by the
// registry and not by the prefix: "PurchaseOffering" and "OfferingEducationPath" are entity rows
// above, while "PurchaseOfferingEducationPath" is a transfer record here. A type that changes
// registry has to move from one table to the other, as a name listed in both would have to be
// present in and absent from the same registry.
const std::vector<std::string> kTransferTypes = {"CashRegisterClosePatch",
                                                 "CashRegisterCurrentCashFlow",
                                                 "CashRegisterOpenPatch",
                                                 "DrivingSchoolOrderDetails",
                                                 "DrivingSchoolStats",
                                                 "PaymentPosition",
                                                 "PaymentPost",
                                                 "PurchaseOfferingEducationPath"};

// The first argument is the registry that must hold the names, the second the one that must not.
// Passing both catches a type registered twice, which a lookup in the expected registry alone
// would let through.
TEST(CommerceRegistry, EntityRowsAreInSchemaTypesOnly) {
  expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes);
}

// The same check with the two registries swapped. Their order carries the meaning: with the
// arguments as in the test above, it would demand that the transfer records be entity rows. The
// tables are built before main runs and read only inside the test bodies, so they are complete by
// the time either check uses them.
TEST(CommerceRegistry, TransferRecordsAreInModelTypesOnly) {
  expectOnlyInRegistry(modelTypes(), schemaTypes(), kTransferTypes);
}

}  // namespace
