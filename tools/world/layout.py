"""Where things are in the gameplay scene's shared world (metres; x east, z north, y up).

The town's main street runs north along x = 0; the railway runs east-west at z = 150; the canyon
runs north along x = 300. Each level's origin (its Level_XX object) sits where its story happens;
a level's own content points +z from there.
"""

TERRAIN_SIZE = 1200
TERRAIN_RESOLUTION = 301

STREET_X = 0
STREET_SOUTH = -70
STREET_NORTH = 75
RAIL_Z = 150
CANYON_X = 300
CANYON_SOUTH = -230
CANYON_NORTH = 110
RANCH = (-170, 0, 40)

LEVEL_ORIGINS = {
    "Level_01": (-220, 0, -170),  # ESCAPE THE AMBUSH: the creek flats south-west
    "Level_02": (0, 0, -55),      # SHOWDOWN ON MAIN STREET: the south end of the street
    "Level_03": (0, 0, -35),      # STOP THE BANK ROBBERY: by the bank
    "Level_04": (-170, 0, 10),    # SAVE THE RANCH: the ranch west of town
    "Level_05": (150, 0, -280),   # OUTRUN THE GANG: the open desert south-east
    "Level_06": (0, 0, -45),      # DUST AT DUSK: main street
    "Level_07": (-120, 0, 110),   # STOP THE TRAIN ROBBERY: south of the tracks, west of town
    "Level_08": (0, 0, -75),      # DEFEND THE TOWN: the southern approach to town
    "Level_09": (300, 0, -160),   # CANYON CROSSFIRE: the canyon floor, heading north
    "Level_10": (-260, 0, 210),   # THE LAST RIDE: north across the tracks
}
