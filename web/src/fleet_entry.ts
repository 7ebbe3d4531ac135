// Program Many Radios' dialog as the page loads it with the fleet's module
// (later/fleet.js), so that a first visit does not download it.
import { showFleet } from './fleet_dialog';

declare global {
  // Defined by later/fleet.js once Program Many Radios has loaded it.
  var zq614ShowFleet: typeof showFleet | undefined;
}

globalThis.zq614ShowFleet = showFleet;
