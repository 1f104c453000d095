from baker import *

picture("base/none.png", NOTHING, box=(0, 0, 2, 2))
