/*
 * Compares strictly, so 80 paid of 80 is not open.
 */
#include "invoice_extension.h"

namespace InvoiceExtension {

bool isOpen(const Invoice& invoice) { return invoice.paidAmount < invoice.totalPriceGross; }

}  // namespace InvoiceExtension
