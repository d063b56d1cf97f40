// The lists that stand in until the promotion service has answered. The apps are invented, and they
// have no icon address, so showing them fetches nothing.
const { jsonFile } = require('../kit/output');

// The first two characters order the categories, and are not shown.
const CATEGORIES = {
  '1.Similar Games': ['Pancake Tower', 'Little Tea Party', 'Jelly Workshop', 'Noodle Street'],
  '2.New Games': ['Puddle Ducks', 'Rocket Garden', 'Dino Bath Time'],
  '3.Other Games': ['Crayon Safari', 'Counting Sheep'],
};

function app(name, category, isForFamily) {
  return {
    package_name: `com.example.${name.toLowerCase().replaceAll(' ', '')}`,
    app_name: name,
    category,
    designed_for_family: isForFamily,
    platform_type: 'android',
    status: 'live',
  };
}

function allApps(isForFamily) {
  return Object.entries(CATEGORIES).flatMap(([category, names]) =>
    names.map((name) => app(name, category, isForFamily)),
  );
}

const primary = { ...app('Cookie Castle', '2.New Games', true), primary_type: 'primary' };

module.exports = [
  jsonFile('LocalAds.json', { primary_app: { android: [primary] }, more_apps: allApps(true) }),
  // The More Games screen reads every member as a text.
  jsonFile('MoreApp.json', allApps('true')),
];
