/*
 * Builds a learner's details as one JSON tree, from the bottom up, and dumps it to text. Each
 * purchase first makes its purchase offerings, then derives its invoices from them and its own
 * sums from the invoices, so amounts agree across the levels. A single seeded generator is passed
 * by reference through the builders; adding, dropping or reordering a draw shifts the values drawn
 * after it. The ordered JSON type writes keys in the order they are listed here.
 */
#include "student_details_fixture.h"

#include "education_path_fixture.h"
#include "fixture_random.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The rate of 20 belongs with the division by 1.2 in purchase(); change both together.
Json taxType() { return {{"id", 1}, {"tax", 20}, {"country_id", "AT"}, {"created_at", nullptr}}; }

Json offering(FixtureRandom& random) {
  return {{"id", fixtureId(random, "of-")},
          {"active", true},
          {"internal_name", fixtureText(random.sentence(2, 4))},
          {"display_name", fixtureText(random.sentence(2, 3))},
          {"display_description", fixtureText(random.sentence(6, 14))},
          {"revenue_account_number", "4000"},
          {"revenue_account_name", nullptr},
          {"created_at", fixtureDate(random)},
          {"updated_at", nullptr},
          {"current_price_gross", random.real(50, 2000)},
          {"purchases_count", random.integer(1, 300)},
          {"edges", {{"education_paths", {educationPathJson(random, 1, 40)}}}}};
}

// Wraps a freshly drawn offering as a sold position, taking its current price as the piece price
// so that the two match.
Json purchaseOffering(FixtureRandom& random, const std::string& purchaseID, int order) {
  Json sold = offering(random);
  const double price = sold["current_price_gross"].get<double>();
  // Braced elements are evaluated left to right, so "offering_id" copies the id before the last
  // entry moves `sold` away. Keep "edges" after it.
  return {{"id", fixtureId(random, "po-")},
          {"order", order},
          {"quantity", 1},
          {"piece_price", price},
          {"purchase_id", purchaseID},
          {"offering_id", sold["id"]},
          {"created_at", fixtureDate(random)},
          {"updated_at", nullptr},
          {"open_amount", 0.0},
          {"open_amount_gross", 0.0},
          {"edges", {{"tax_type", taxType()}, {"offering", std::move(sold)}}}};
}

Json transaction(FixtureRandom& random, double amount) {
  return {{"id", fixtureId(random, "tr-")},
          {"amount", amount},
          {"bank_ref", fixtureId(random, "AT")},
          {"cash_jws", nullptr},
          {"cancellation_transaction_for_id", nullptr},
          {"cash_register_id", nullptr},
          {"receipt_number", std::to_string(random.integer(1000, 99999))},
          {"transmitted_to_bmf", false},
          {"note", nullptr},
          {"created_at", fixtureDate(random)},
          {"updated_at", nullptr},
          {"transaction_can_be_cancelled", true},
          {"current_cash_register_amount", nullptr},
          {"edges", {{"transaction_type", {{"id", 1}, {"type", "bank_transfer"}}}}}};
}

// `positions` must be an array of purchaseOffering() results, as the loop reads their price, order
// and nested display name. The access is const, so a key missing there is undefined behaviour and
// is not inserted as null.
Json invoice(FixtureRandom& random, const Json& positions) {
  Json rows = Json::array();
  double total = 0;
  for (const Json& position : positions) {
    // Piece prices are added unmultiplied, which holds because each quantity is 1.
    total += position["piece_price"].get<double>();
    rows.push_back({{"id", fixtureId(random, "ip-")},
                    {"order", position["order"]},
                    {"name", position["edges"]["offering"]["display_name"]},
                    {"quantity", 1},
                    {"piece_price", position["piece_price"]},
                    {"created_at", fixtureDate(random)},
                    {"updated_at", nullptr},
                    {"open_cancellation_amount_net", 0.0},
                    {"open_cancellation_amount_gross", 0.0},
                    {"open_credit_note_amount_net", 0.0},
                    {"open_credit_note_amount_gross", 0.0},
                    {"edges", {{"tax_type", taxType()}}}});
  }
  // An invoice is paid in full or not at all. With a total of 120 it has either 120 paid, 0 open
  // and one transaction, or 0 paid, 120 open and none.
  const double paid = random.chance(0.5) ? total : 0.0;
  // Made an array explicitly so that an unpaid invoice writes [] and not null.
  Json transactions = Json::array();
  if (paid > 0) transactions.push_back(transaction(random, paid));
  // The transaction count is read before the array is moved into "edges".
  return {{"id", fixtureId(random, "in-")},
          {"invoice_number", "RE-" + std::to_string(random.integer(10000, 99999))},
          {"description", nullptr},
          {"invoice_date", fixtureDate(random)},
          {"due_date", fixtureDate(random)},
          {"created_at", fixtureDate(random)},
          {"updated_at", nullptr},
          {"paid_amount", paid},
          {"total_price_gross", total},
          {"open_payment_gross", total - paid},
          {"transactions_count", transactions.size()},
          {"cancellation_invoices_count", 0},
          {"credit_note_invoices_count", 0},
          {"edges", {{"invoice_positions", std::move(rows)}, {"transactions", std::move(transactions)}}}};
}

Json purchase(FixtureRandom& random) {
  const std::string purchaseID = fixtureId(random, "pu-");
  // Both carry the id of the purchase that holds them.
  const Json positions = {purchaseOffering(random, purchaseID, 1), purchaseOffering(random, purchaseID, 2)};
  // One invoice per position. Json::array keeps the single position wrapped in an array, which
  // invoice() iterates.
  Json invoices = {invoice(random, Json::array({positions[0]})), invoice(random, Json::array({positions[1]}))};
  const double total = invoices[0]["total_price_gross"].get<double>() + invoices[1]["total_price_gross"].get<double>();
  const double paid = invoices[0]["paid_amount"].get<double>() + invoices[1]["paid_amount"].get<double>();
  // The net total takes 20 % tax out of the gross: piece prices of 120 and 240 give 360 gross and
  // 300 net. The transaction counts are summed before `invoices` is moved.
  return {{"id", purchaseID},
          {"order_number", "B-" + std::to_string(random.integer(10000, 99999))},
          {"migration_order_number", nullptr},
          {"driving_school_id", "ds-1"},
          {"purchased_at", fixtureDate(random)},
          {"created_at", fixtureDate(random)},
          {"updated_at", fixtureDate(random)},
          {"paid_amount", paid},
          {"not_invoiced_amount", 0.0},
          {"not_invoiced_amount_gross", 0.0},
          {"invoiced_amount_gross", total},
          {"total_price", total / 1.2},
          {"total_price_gross", total},
          {"invoices_count", 2},
          {"transactions_count",
           invoices[0]["transactions_count"].get<int>() + invoices[1]["transactions_count"].get<int>()},
          {"edges", {{"invoices", std::move(invoices)}, {"purchase_offerings", positions}}}};
}

}  // namespace

std::string makeStudentDetailsDocument(std::size_t purchases, std::uint64_t seed) {
  FixtureRandom random(seed);
  // Starts as an array, so zero purchases still give an empty list.
  Json rows = Json::array();
  for (std::size_t i = 0; i < purchases; ++i) rows.push_back(purchase(random));
  const Json answer = {{"id", fixtureId(random, "st-")},
                       {"customer_number", std::to_string(random.integer(1000, 9999))},
                       {"active", true},
                       {"firstname", fixtureText(random.word(4, 9))},
                       {"surname", fixtureText(random.word(5, 12))},
                       {"contact_mail", "learner@mail.example"},
                       {"contact_phone", "+43 660 555 0000"},
                       {"created_at", fixtureDate(random)},
                       {"total_purchases", 0.0},
                       {"edges", {{"purchases", std::move(rows)}}}};
  // Without an indent, dump() writes compact JSON, leaves non-ASCII text as UTF-8 and throws on
  // invalid UTF-8.
  return answer.dump();
}
