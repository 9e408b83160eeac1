import QtQuick

// A learner in the attendance list: the texts that studentCardTexts gives (the name, the
// picture's file path, the birthday and phone).
OldUserCard {}
