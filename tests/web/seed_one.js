// What the tests know of the world of seed 1.
'use strict';

// The cells that the party of seed 1 is led to, tapped one after the other from its first steps, out of its first house
// by the west door and round it to the kobolds to the east, who fall on it by the last. The door is opened on the way.
const toTheKobolds = [[133, 137], [131, 141], [131, 141], 'open', [131, 143], [127, 138], [128, 133], [132, 130],
                      [133, 124], [134, 118], [136, 116], [139, 113], [140, 112], [146, 116], [150, 120], [156, 123],
                      [162, 128], [168, 127]];
const fightBegins = 'Initiating combat...';

module.exports = {fightBegins, toTheKobolds};
