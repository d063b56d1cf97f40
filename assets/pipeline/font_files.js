/** The game's two typefaces. */
module.exports = {
  title: require.resolve('@expo-google-fonts/tilt-warp/400Regular/TiltWarp_400Regular.ttf'),
  round: require.resolve('@expo-google-fonts/poetsen-one/400Regular/PoetsenOne_400Regular.ttf'),
};
