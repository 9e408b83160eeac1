import QtQuick

// A learner as the attendance scanner shows one: the texts that studentCardTexts gives (the
// name, the picture's address, the birthday and phone).
OldUserCard {}
