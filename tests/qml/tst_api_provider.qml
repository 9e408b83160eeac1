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
}
