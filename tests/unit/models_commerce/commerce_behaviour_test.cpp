// What the commerce records do beyond the case tables: whether an invoice is open, the
// credentials of certificates, tickets and coupons kept out of output for people, and the
// sample back-end's student details as the student view walks them.

#include "models/cash_register_certificate.h"
#include "models/commerce/invoice_extension.h"
#include "models/coupon.h"
#include "models/education_path.h"
#include "models/education_path_definition.h"
#include "models/education_path_step.h"
#include "models/exam_model.h"
#include "models/invoice.h"
#include "models/localization.h"
#include "models/logbook_list.h"
#include "models/offering.h"
#include "models/purchase.h"
#include "models/purchase_offering.h"
#include "models/runtime/date_time.h"
#include "models/runtime/model_write.h"
#include "models/student.h"
#include "models/ticket.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Wraps the characters in a view without copying them, so `json` must stay alive for the length of
// the call. The length is passed along, so no terminating zero is needed.
template <class T>
T read(std::string_view json) {
  return T::fromJsonText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
}

// The comparison is strict: 390.5 paid of 390.5 is settled, and so is an overpayment of 400. A
// missing amount counts as zero, so a total of 0.01 with nothing paid is open, while an empty
// invoice compares 0 with 0 and is not.
TEST(InvoiceExtension, OpenOnlyWhilePaidIsBelowTheGrossTotal) {
  struct Case {
    const char* json;
    bool open;
  };
  for (const Case& c : {Case{R"({"paid_amount": 100, "total_price_gross": 390.5})", true},
                        Case{R"({"paid_amount": 390.5, "total_price_gross": 390.5})", false},
                        Case{R"({"paid_amount": 400, "total_price_gross": 390.5})", false},
                        Case{R"({"total_price_gross": 0.01})", true}, Case{R"({})", false}}) {
    EXPECT_EQ(InvoiceExtension::isOpen(read<Invoice>(c.json)), c.open) << c.json;
  }
}

TEST(CommerceSecrets, CredentialsAreRedactedForPeople) {
  const auto certificate = read<CashRegisterCertificate>(
      R"({"user": "kasse-1", "password": "pw-1", "base64_aes_key": "a2V5", "bmf_auth_code": "bmf-7"})");
  const auto ticket = read<Ticket>(R"({"activation_code": "MURB-7K2Q", "register_code": 4711})");
  const auto coupon = read<Coupon>(R"({"coupon_number": "G-17", "code": "GUT-50"})");
  const auto nullCode = read<CashRegisterCertificate>(R"({})");
  // These two checks must come before the redaction object below is created, as they show that the
  // plain values are written without it.
  EXPECT_EQ(certificate.toJson().at("password"), "pw-1");
  EXPECT_EQ(ticket.toJson().at("register_code"), 4711);

  // Takes effect for the writes that follow while it lives, here to the end of the test. The
  // records were read earlier, so the masking happens on writing and not on reading.
  const models::SecretRedaction redaction;
  const auto shownCertificate = certificate.toJson();
  EXPECT_EQ(shownCertificate.at("user"), "kasse-1");
  for (const char* key : {"password", "base64_aes_key", "bmf_auth_code"})
    EXPECT_EQ(shownCertificate.at(key), "***") << key;
  EXPECT_EQ(ticket.toJson().at("activation_code"), "***");
  // The register code was read as a number, yet its masked form is the same text "***".
  EXPECT_EQ(ticket.toJson().at("register_code"), "***");
  EXPECT_EQ(coupon.toJson().at("code"), "***");
  EXPECT_EQ(coupon.toJson().at("coupon_number"), "G-17");
  // A credential that was never set stays null instead of "***", so the output still tells a
  // missing one from a hidden one.
  EXPECT_TRUE(nullCode.toJson().at("bmf_auth_code").is_null());
}

// A file that cannot be opened gives an empty string rather than an error, which is why the caller
// checks for empty text before parsing.
std::string fixture(const char* name) {
  std::ifstream in(std::string(SAMPLE_FIXTURES_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SampleStudentDetails, HoldWhatTheStudentViewReads) {
  // Holds the time at 2026-12-15T09:30:00.250Z for the whole test, so that dates filled in on
  // reading come out alike in both reads at the end.
  const ScopedDateTimeClock clock(1797327000250000);
  const std::string text = fixture("student_details.json");
  ASSERT_FALSE(text.empty());
  const auto student = read<Student>(text);

  // The size checks use ASSERT because the lines after them take items()[0], which needs an
  // element to be there.
  ASSERT_EQ(student.edges.purchases.size(), 1u);
  const Purchase& purchase = student.edges.purchases.items()[0];
  ASSERT_EQ(purchase.edges.purchaseOfferings.size(), 2u);
  const auto& offering = purchase.edges.purchaseOfferings.items()[0].edges.offering;
  ASSERT_NE(offering, nullptr);
  ASSERT_EQ(offering->edges.educationPaths.size(), 1u);
  const EducationPath& path = offering->edges.educationPaths.items()[0];
  ASSERT_EQ(path.edges.educationPathDefinitions.size(), 1u);
  EXPECT_EQ(path.edges.educationPathDefinitions.items()[0].edges.educationPathSteps.size(), 3u);

  std::vector<bool> open;
  for (const Invoice& invoice : purchase.edges.invoices) open.push_back(InvoiceExtension::isOpen(invoice));
  // In the order of the purchase's invoices: the first is settled, the second still has an amount
  // to pay.
  EXPECT_EQ(open, std::vector<bool>({false, true}));

  ASSERT_NE(student.edges.ticket, nullptr);
  QStringList abbreviations;
  for (const ExamModel& model : student.edges.ticket->edges.examModels)
    abbreviations << model.edges.abbreviations.items()[0].value;
  EXPECT_EQ(abbreviations, QStringList({"GW", "B"}));

  ASSERT_EQ(student.edges.logbookLists.size(), 2u);
  for (const LogbookList& list : student.edges.logbookLists) EXPECT_NE(list.edges.logbookListType, nullptr);

  // Compares the first written text with the second, not with the fixture, whose spacing and
  // absent keys need not match what the writer gives. Once written, a student must read and write
  // back unchanged.
  const std::string once = student.toJson().dump();
  EXPECT_EQ(read<Student>(once).toJson().dump(), once);
}

}  // namespace
