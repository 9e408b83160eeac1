#pragma once

#include "models/invoice.h"

// What the student details read from an invoice beyond its fields.
namespace InvoiceExtension {

// Open while the paid amount is below the gross total; paid in full (or more) is not open.
bool isOpen(const Invoice& invoice);

}  // namespace InvoiceExtension
