/*
 * Fills the post body with the amount as given, without a range check.
 */
#include "training_card_post.h"

EmployeeStudentTrainingCardPost trainingCardPost(qint64 amount) {
  EmployeeStudentTrainingCardPost body;
  body.amount = amount;
  return body;
}
