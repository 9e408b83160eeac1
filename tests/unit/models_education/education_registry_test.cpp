// Every education and scheduling type sits in its family's registry under its own key and its
// list key, and in no other registry (the read, write, read round trip of every registered
// type is the registries' own test).

#include "model_case_table.h"

#include <string>
#include <vector>

namespace {

// These are registry keys and have to match the registered text exactly. The documents tests call
// the same helper with the same two registries and names of their own, so this list is one
// domain's share and not a full listing of schemaTypes(). A new education entity needs its name
// added here to be checked by this test.
const std::vector<std::string> kEntityTypes = {
    "Course", "CourseLesson", "CourseLessonStudent", "CourseLessonTemplate", "CourseLessonTemplateEmployee",
    "CourseTemplate", "CourseTopic", "CourseUnlockTopicMode", "DrivingLesson", "DrivingLessonEmployee",
    "DrivingLessonGrid", "DrivingLessonGridColumn", "DrivingLessonGridView", "DrivingLessonGridViewEmployee",
    "DrivingLessonGridViewTimeEntryType", "DrivingLessonGridViewVehicle", "DrivingLessonStudent", "DrivingLessonType",
    "DrivingLicenseClass", "EducationPath", "EducationPathDefinition", "EducationPathStep",
    "EducationPathStepTrainingCardTopic", "EducationPathStepType", "EmployeeAbsence", "EmployeeTimeEntry", "ExamList",
    "ExamListStudent", "ExamListStudentDrivingLicenseClass", "ExamListStudentDrivingLicenseClassState",
    "ExamListType", "Examiner", "Location", "LocationType", "Presentation", "PresentationCategory",
    "PresentationFileHistory", "PresentationSlide", "PresentationSlideUse", "SignUp", "SignUpForm",
    "SignUpFormField", "SignUpFormType", "TimeEntryType", "TrainingCardStudentNote", "TrainingCardTopic",
    "TrainingCardTopicStudent", "TrainingCardTopicType", "ValueType", "Vehicle", "VehicleAbsence", "VehicleGearType",
    "VehicleType", "Vote", "Weekday"};

// Several names differ from an entity's by a prefix or suffix alone: Location is an entity while
// V2Location is a transfer record, and EducationPathStep stands beside EducationPathStepPost. A
// name may be in one of the two lists but not in both, because the two tests below make opposite
// demands on the registries.
const std::vector<std::string> kTransferTypes = {
    "Address", "CourseLessonPatch", "CourseStart", "CourseTemplateUsePost", "DashboardStudentAppointments", "DayPlan",
    "DrivingLessonGridViewReorderEmployees", "DrivingLessonGridViewReorderVehicles", "DrivingLessonPlan",
    "DrivingLessonSignatures", "DrivingLicense", "DrivingSchoolDrivingLessonInfo",
    "EducationPathDefinitionReorderSteps", "EducationPathStepPost", "EducationStep", "Educations",
    "EmployeeAppointments", "EmployeePresentationCategoryPut", "EmployeePresentationPut", "EmployeeStats",
    "EmployeeStudentTrainingCardPost", "EmployeeTimeTracking", "ExamListStudentDrivingLicenseClassPatch", "Legal",
    "PersonalData", "SignUpFormPost", "SignaturePatch", "V2Location", "V2PracticeArea", "V2PracticeAreaAccess",
    "V2StudentEducation", "V2StudentEducationCardEntry", "V2StudentEducationCourseLesson",
    "V2StudentEducationCourseLessonTopic", "V2StudentEducationCurriculum", "V2StudentEducationDrivingLesson",
    "V2StudentEducationDrivingLessonTrackPoint", "V2StudentEducationEmployee", "V2StudentEducationOpenDrivingLesson",
    "V2StudentEducationToDo", "V2StudentEducationVehicle", "V2StudentExam", "V2StudentMultiphaseTraining",
    "V2StudentVotePost"};

// The order of the arguments carries the meaning: the first registry is the one that must hold the
// names, the second the one that must not.
TEST(EducationRegistry, EntityRowsAreInSchemaTypesOnly) {
  expectOnlyInRegistry(schemaTypes(), modelTypes(), kEntityTypes);
}

// The registries change places here. Passing them in the same order as above would demand the
// transfer records from the wrong one.
TEST(EducationRegistry, TransferRecordsAreInModelTypesOnly) {
  expectOnlyInRegistry(modelTypes(), schemaTypes(), kTransferTypes);
}

}  // namespace
