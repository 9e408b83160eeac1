import QtQuick
import QtTest
import Nuvra.Api

TestCase {
    name: "ApiProvider"

    SignalSpy { id: changes; target: ApiProvider; signalName: "changed" }

    function test_theStoreIsOneSingletonThatTellsOfChanges() {
        verify(ApiProvider !== null)
        verify(changes.valid)
        compare(changes.count, 0)
    }

    // Before anyone is loaded the shared values are empty, and typed.
    function test_theSharedValuesBeforeALearnerIsLoaded() {
        compare(ApiProvider.hasLearner, false)
        compare(ApiProvider.learnerName, "")
        compare(ApiProvider.schoolName, "")
        compare(ApiProvider.enabledFeatures.length, 0)
        compare(ApiProvider.isFeatureEnabled("/logbook"), false)
        compare(ApiProvider.employee, false)
        compare(ApiProvider.busy, false)
    }
}
