// The logbook with its entry forms and PDF exports, and the picture uploads.

#include "catalogue_row.h"

namespace morvik::test {
namespace {

// Both upload rows share this one-part form: the picture read from a path and the picture already
// in memory are posted to the same /user/image, each as a single part named "file". It stands
// above the table because the rows read it while they are being initialised.
const QStringList pictureForm{u"file"_qs};

// Each row pairs one call on c.catalogue with its verb, path, query, form parts or body, and an
// answer text. The lambda has its ids written in, so an id must be changed in the call and in
// .path together. Lambdas that read their Json argument are the ones whose row sets .body.
// Designated initialisers must follow the order in which CatalogueRow declares its members; a
// member left out, such as .answer for the deleted car, keeps its default. The range PDF is called
// without dates, so the 01.01.1000 and 01.01.3000 in its query have to come from the method
// itself.
const CatalogueRow logbookRows[] = {
    {.method = "getV2StudentLogbook",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentLogbook()); },
     .verb = "GET",
     .path = u"/v2/student/logbook"_qs,
     .answer =
         R"({"cars":[{"id":"car-1","license_plate":"G-123AB"}],"entries":[],"edit_locked_entries":{"allowed":true}})",
     .expect = Expect::record},
    {.method = "postV2StudentLogbookCar",
     .call = [](CallContext& c,
                const Json& b) { return resultOf(c.catalogue.postV2StudentLogbookCar(bodyFrom<V2LogbookCarPut>(b))); },
     .verb = "POST",
     .path = u"/v2/student/logbook/car"_qs,
     .body = R"({"license_plate":"G-123AB"})",
     .answer = R"({"id":"car-1","license_plate":"G-123AB"})",
     .expect = Expect::record},
    {.method = "patchV2StudentLogbookCar",
     .call =
         [](CallContext& c, const Json& b) {
           // The id is an argument of its own and not a field of the body: "car-1" ends up as the
           // last path segment, while the JSON holds just the new plate, G-999ZZ.
           return resultOf(c.catalogue.patchV2StudentLogbookCar(u"car-1"_qs, bodyFrom<V2LogbookCarPut>(b)));
         },
     .verb = "PATCH",
     .path = u"/v2/student/logbook/car/car-1"_qs,
     .body = R"({"license_plate":"G-999ZZ"})",
     .answer = R"({"id":"car-1","license_plate":"G-999ZZ"})",
     .expect = Expect::record},
    {.method = "deleteV2StudentLogbookCar",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.deleteV2StudentLogbookCar(u"car-1"_qs)); },
     .verb = "DELETE",
     .path = u"/v2/student/logbook/car/car-1"_qs},
    {.method = "postV2StudentLogbookCompanion",
     .call =
         [](CallContext& c, const Json& b) {
           // A new companion has no id yet, so the call passes the body alone and the path stops
           // at "companion". The id cp-1 first appears in the answer. The later rows that name
           // cp-1 don't need this one to have run, because each writes the id out itself.
           return resultOf(c.catalogue.postV2StudentLogbookCompanion(bodyFrom<V2LogbookCompanionPut>(b)));
         },
     .verb = "POST",
     .path = u"/v2/student/logbook/companion"_qs,
     .body = R"({"firstname":"Maria"})",
     .answer = R"({"id":"cp-1","firstname":"Maria"})",
     .expect = Expect::record},
    {.method = "patchV2StudentLogbookCompanion",
     .call =
         [](CallContext& c, const Json& b) {
           // The same body type serves the new and the changed companion; the extra id argument is
           // what turns the path into companion/cp-1. The answer says Marie where the POST row
           // says Maria, so the two records can be told apart.
           return resultOf(c.catalogue.patchV2StudentLogbookCompanion(u"cp-1"_qs, bodyFrom<V2LogbookCompanionPut>(b)));
         },
     .verb = "PATCH",
     .path = u"/v2/student/logbook/companion/cp-1"_qs,
     .body = R"({"firstname":"Marie"})",
     .answer = R"({"id":"cp-1","firstname":"Marie"})",
     .expect = Expect::record},
    {.method = "deleteV2StudentLogbookCompanion",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.deleteV2StudentLogbookCompanion(u"cp-1"_qs)); },
     .verb = "DELETE",
     .path = u"/v2/student/logbook/companion/cp-1"_qs,
     .answer = R"({"id":"cp-1"})",
     .expect = Expect::record},
    {.method = "deleteV2StudentLogbookEntry",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.deleteV2StudentLogbookEntry(u"en-1"_qs)); },
     .verb = "DELETE",
     .path = u"/v2/student/logbook/entry/en-1"_qs,
     .answer = R"({"id":"en-1","end_kilometers":42.5})",
     .expect = Expect::record},
    {.method = "getV2StudentLogbookEntryDataPoints",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.getV2StudentLogbookEntryDataPoints(u"en-1"_qs)); },
     .verb = "GET",
     .path = u"/v2/student/logbook/entry/en-1/data-points"_qs,
     .answer =
         R"([{"start":true,"latitude":47.07,"longitude":15.44},{"start":false,"latitude":47.08,"longitude":15.45}])",
     .expect = Expect::record},
    {.method = "postV2StudentLogbookEntryWithSignatures",
     .call =
         [](CallContext& c, const Json&) {
           // The entry travels as a form, so the row lists .parts instead of .body and the lambda
           // builds the entry itself, ignoring its Json argument. The inner braces are one key and
           // value, giving {"end_kilometers":42.5}. Both signatures are the same bytes, so this
           // row can tell them apart by part name only; LogbookEntryForms uses two picture sizes
           // for that.
           return resultOf(c.catalogue.postV2StudentLogbookEntryWithSignatures(
               bodyFrom<V2LogbookEntryPut>(Json{{"end_kilometers", 42.5}}), c.pictureBytes, c.pictureBytes));
         },
     .verb = "POST",
     .path = u"/v2/student/logbook/entry"_qs,
     .parts = {u"body"_qs, u"signature_student"_qs, u"signature_companion"_qs},
     .answer = R"({"id":"en-2","end_kilometers":42.5})",
     .expect = Expect::record},
    {.method = "patchV2StudentLogbookEntryWithSignatures",
     .call =
         [](CallContext& c, const Json&) {
           // The changed drive carries the same three parts as the new one, in the same order;
           // what differs is PATCH and the id en-2 at the end of the path. Both 42.5 and 43.5 are
           // exact in binary, so no rounding gets in when they are written as JSON.
           return resultOf(c.catalogue.patchV2StudentLogbookEntryWithSignatures(
               u"en-2"_qs, bodyFrom<V2LogbookEntryPut>(Json{{"end_kilometers", 43.5}}), c.pictureBytes,
               c.pictureBytes));
         },
     .verb = "PATCH",
     .path = u"/v2/student/logbook/entry/en-2"_qs,
     .parts = {u"body"_qs, u"signature_student"_qs, u"signature_companion"_qs},
     .answer = R"({"id":"en-2","end_kilometers":43.5})",
     .expect = Expect::record},
    {.method = "getV2StudentLogbookCarPdf",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.getV2StudentLogbookCarPdf(u"car-1,car-2"_qs)); },
     .verb = "GET",
     .path = u"/v2/student/logbook/car/pdf"_qs,
     .query = {{u"carIDs"_qs, u"car-1,car-2"_qs}},
     .answer = "%PDF-1.4 cars",
     .expect = Expect::bytes},
    {.method = "getV2StudentLogbookCompanionPdf",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.getV2StudentLogbookCompanionPdf(u"cp-1"_qs)); },
     .verb = "GET",
     .path = u"/v2/student/logbook/companion/pdf"_qs,
     .query = {{u"companionIDs"_qs, u"cp-1"_qs}},
     .answer = "%PDF-1.4 companions",
     .expect = Expect::bytes},
    {.method = "getV2StudentLogbookListTypePdf",
     .call = [](CallContext& c,
                const Json&) { return resultOf(c.catalogue.getV2StudentLogbookListTypePdf(u"night,highway"_qs)); },
     .verb = "GET",
     .path = u"/v2/student/logbook/list-type/pdf"_qs,
     .query = {{u"listTypes"_qs, u"night,highway"_qs}},
     .answer = "%PDF-1.4 list types",
     .expect = Expect::bytes},
    {.method = "getV2StudentLogbookRangePdf",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.getV2StudentLogbookRangePdf()); },
     .verb = "GET",
     .path = u"/v2/student/logbook/range/pdf"_qs,
     .query = {{u"start"_qs, u"01.01.1000"_qs}, {u"end"_qs, u"01.01.3000"_qs}},
     .answer = "%PDF-1.4 everything",
     .expect = Expect::bytes},

    {.method = "uploadImage",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.uploadImage(c.picturePath)); },
     .verb = "POST",
     .path = u"/user/image"_qs,
     .parts = pictureForm,
     .answer = R"({"id":"file-1","cdn_path":"images/portrait.bmp"})",
     .expect = Expect::record},
    {.method = "uploadImageFromRam",
     .call = [](CallContext& c, const Json&) { return resultOf(c.catalogue.uploadImageFromRam(c.pictureBytes)); },
     .verb = "POST",
     .path = u"/user/image"_qs,
     .parts = pictureForm,
     .answer = R"({"id":"file-2","cdn_path":"images/image.png"})",
     .expect = Expect::record},
};

// ValuesIn takes the whole array, so a row added above becomes a test without any count to update.
// GoogleTest needs the names from rowName to be unique within this instantiation. The prefix
// Logbook keeps these tests apart from other tables that instantiate the same CatalogueRowTest.
INSTANTIATE_TEST_SUITE_P(Logbook, CatalogueRowTest, ::testing::ValuesIn(logbookRows), rowName);

}  // namespace
}  // namespace morvik::test
