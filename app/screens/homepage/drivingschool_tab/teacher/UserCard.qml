import QtQuick

// The closed form of a learner's page in the lesson pages: the person's card.
OldUserCard {}
